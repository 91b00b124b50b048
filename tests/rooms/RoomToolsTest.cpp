// Tests of the room tools: the room-name table, the GameMaker room converter
// (byte cases, line reader, failures of the tool), our room compiler (its
// output and its errors) and that both write the same bytes for one room.
// The two tools are run as processes from the build tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Orvex-Buffer.h"
#include "RoomCompiler.h"
#include "RoomConverter.h"
#include "RoomNames.h"
#include "RoomObjectNames.h"
#include "harness/MakeTempFolder.h"
#include "harness/RoomFormat.h"

namespace {

using Words = std::vector<int>;

std::string fixture(const std::string& name) {
    return std::string(QUORLS_SOURCE_DIR) + "/tests/rooms/fixtures/" + name;
}

// Reads in binary mode so that carriage returns and other bytes arrive unchanged. A file that
// cannot be opened gives an empty string rather than an error, so a test that needs the contents
// has to check for emptiness itself.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The room file's bytes as 16-bit little-endian words (every field is one).
Words wordsOf(const char* bytes, unsigned length) {
    Words words;
    // The test i + 1 < length also covers an empty buffer and drops an odd last byte. The casts to
    // unsigned char stop a byte such as 0xF6 from being sign-extended: the bytes F6 FF give
    // 0xFFF6, so a coordinate of -10 shows up in the expected words as 0xFFF6, not as a negative
    // int.
    for (unsigned i = 0; i + 1 < length; i += 2)
        words.push_back(static_cast<unsigned char>(bytes[i]) |
                        static_cast<unsigned char>(bytes[i + 1]) << 8);
    return words;
}

// Copies the XML into a vector of its own and adds the closing zero, so the converter gets
// writable, zero-terminated text. The words written so far come back even when parsing fails; only
// a caller that passes `parsed` learns of the failure.
Words convertText(const std::string& xml, bool* parsed = nullptr) {
    std::vector<char> text(xml.begin(), xml.end());
    text.push_back('\0');
    Orvex::Buffer buffer;
    buffer.setmode(Orvex::Buffer::WRITE);
    bool ok = convertGMXtextToBuffer(text.data(), "test", &buffer);
    if (parsed) *parsed = ok;
    return wordsOf(buffer.getbytes(), buffer.getlength());
}

// The text is single-line XML, and the instances stand before the tiles, the order in which the
// converter's records are expected too.
std::string room(const std::string& instances, const std::string& tiles) {
    return "<room><instances>" + instances + "</instances><tiles>" + tiles + "</tiles></room>";
}

// An empty TMPDIR counts as unset; otherwise paths built from it would start at the root folder.
std::string tmpDir() {
    const char* t = getenv("TMPDIR");
    return t && *t ? t : "/tmp";
}

// Runs a command line, standard error into `err`; answers the exit code.
int run(const std::string& command, std::string* err = nullptr) {
    // The process number keeps test processes that run side by side from overwriting each other's
    // capture. Within one process each call creates the file anew and removes it after reading.
    std::string errPath = tmpDir() + "/rooms_test_stderr_" + std::to_string(getpid());
    // The command passes through the shell as it stands, so the paths put into it must hold no
    // spaces or shell characters. Standard output is thrown away; a test can only look at the exit
    // code and at standard error.
    int status = system((command + " >/dev/null 2>" + errPath).c_str());
    if (err) *err = readFile(errPath);
    remove(errPath.c_str());
    // Exit codes are never negative, so -1 marks a command that did not end by a normal exit and
    // cannot be taken for one of the tools' own answers.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// ---- Room names ------------------------------------------------------------

class RoomNamesTest : public ::testing::Test {
protected:
    // The name table and its highest index are globals shared by the whole process. Clearing them
    // both before and after each test keeps the results independent of the order of the tests and
    // leaves no names behind for others.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        for (std::string& name : roomnames) name.clear();
        maxsetroomnum = 0;
    }
};

// Index 78 is the highest one named, so 79 is the first to answer "undefined". The last case is
// the largest 32-bit unsigned value, the one a -1 turns into, and must be turned away without
// reading the table.
TEST_F(RoomNamesTest, LooksUpTheFilledTable) {
    SET_ALL_ROOM_NAMES();
    EXPECT_EQ(maxsetroomnum, 78u);
    const struct {
        unsigned index;
        const char* name;
    } cases[] = {
        // clang-format off
        {0, "fullscreen"},   {2, "pizzaplace"},        {3, "pizzaport"},  {29, "sciencedimension"},
        {45, "sciencehouse2"}, {46, "e1"},             {70, "e25"},       {74, "worldatlas"},
        {75, "HAZBRULQELTODWAMSY"}, {76, "GORVABELYQ"}, {77, "HEKWARITOZ"}, {78, "QOTRAWELMUDSYKBEHZ"},
        {79, "undefined"},   {127, "undefined"},      {128, "undefined"}, {4294967295u, "undefined"},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(room_get_name(c.index), c.name) << "room " << c.index;
}

TEST_F(RoomNamesTest, SetNameKeepsTheHighestIndexAndRefusesSlotsBeyondTheTable) {
    SET_ALL_ROOM_NAMES();
    // A refused slot must leave both parts of the state alone: the highest index stays 78 and the
    // name is not stored.
    room_set_name(200, "x");
    EXPECT_EQ(maxsetroomnum, 78u);
    EXPECT_EQ(room_get_name(200), "undefined");

    // Raising the highest index from 78 to 100 also changes the answers for the slots between: 90
    // now lies within the named range and gives its own empty name, while 101 is still
    // "undefined".
    room_set_name(100, "x");
    EXPECT_EQ(maxsetroomnum, 100u);
    EXPECT_EQ(room_get_name(100), "x");
    EXPECT_EQ(room_get_name(90), "");  // never named, below the highest
    EXPECT_EQ(room_get_name(101), "undefined");

    // Renaming a slot below the highest replaces its name but must not pull the highest index down
    // from 100 to 5, which would hide the names above it.
    room_set_name(5, "again");
    EXPECT_EQ(maxsetroomnum, 100u);
    EXPECT_EQ(room_get_name(5), "again");
}

// Depends on the fixture's reset: after a fill by an earlier test in the same process, both
// lookups would find real names.
TEST_F(RoomNamesTest, NothingIsNamedBeforeTheFill) {
    EXPECT_EQ(room_get_name(0), "");  // slot 0 is at or below the highest (0)
    EXPECT_EQ(room_get_name(1), "undefined");
}

// ---- Converter -------------------------------------------------------------

TEST(RoomConverterTest, ByteCases) {
    // A record is three words, kind, x and y, and a lone 0xFFFF ends the file. Objects keep pixels
    // while tiles are stored in cells: at 100, 250 the player gives 94, 100, 250 but the block
    // gives 4682, 10, 25. A coordinate of -1 is also 0xFFFF, as in "negative object", so the end
    // can only be told by its place where a kind would stand. Names and sheet offsets without a
    // kind leave no record and are not an error.
    const struct {
        const char* what;
        std::string xml;
        Words words;
    } cases[] = {
        // clang-format off
        {"object", room("<i objName='player' x='100' y='250'/>", ""), {94, 100, 250, 0xFFFF}},
        {"instance tile", room("<i objName='block' x='100' y='250'/>", ""), {4682, 10, 25, 0xFFFF}},
        {"tile cells truncate", room("<i objName='grave' x='109' y='19'/>", ""), {4689, 10, 1, 0xFFFF}},
        {"negative object", room("<i objName='magic' x='-10' y='-1'/>", ""), {39, 0xFFF6, 0xFFFF, 0xFFFF}},
        // clang-format on
        {"apron tile",
         room("", "<t bgName='interiors' x='-10' y='490' xo='20' yo='20'/>"),
         // clang-format off
         {4669, 0xFFFF, 49, 0xFFFF}},
        {"mulders", room("", "<t bgName='mulders' x='0' y='0' xo='50' yo='40'/>"), {4704, 0, 0, 0xFFFF}},
        {"mulders above row 30", room("", "<t bgName='mulders' x='0' y='0' xo='50' yo='20'/>"), {0xFFFF}},
        {"mulders wraps at 40", room("", "<t bgName='mulders' x='0' y='0' xo='90' yo='30'/>"), {4700, 0, 0, 0xFFFF}},
        {"house", room("", "<t bgName='tiles' x='30' y='40' xo='80' yo='40'/>"), {4694, 3, 4, 0xFFFF}},
        {"house, other offset", room("", "<t bgName='tiles' x='30' y='40' xo='60' yo='40'/>"), {0xFFFF}},
        {"interiors corner", room("", "<t bgName='interiors' x='0' y='0' xo='0' yo='20'/>"), {4668, 0, 0, 0xFFFF}},
        {"other background", room("", "<t bgName='sky' x='0' y='0' xo='0' yo='0'/>"), {0xFFFF}},
        // clang-format on
        {"unknown and case-different names",
         room("<i objName='nobody' x='1' y='1'/><i objName='Player' x='1' y='1'/>", ""),
         // clang-format off
         {0xFFFF}},
        {"missing attributes read as 0", room("<i objName='door'/>", ""), {65, 0, 0, 0xFFFF}},
        {"leading digits", room("<i objName='door' x='12abc' y='x7'/>", ""), {65, 12, 0, 0xFFFF}},
        {"empty room", room("", ""), {0xFFFF}},
        {"no instances or tiles", "<room/>", {0xFFFF}},
        {"no room element", "<level><instances><i objName='player' x='1' y='2'/></instances></level>", {0xFFFF}},
        // clang-format on
        {"instances in order, then tiles",
         room("<i objName='player1' x='1' y='2'/><i objName='vase' x='30' y='40'/><i "
              "objName='door' x='5' y='6'/>",
              "<t bgName='interiors' x='10' y='20' xo='10' yo='10'/>"),
         {50, 1, 2, 4683, 3, 4, 65, 5, 6, 4661, 1, 2, 0xFFFF}},
    };
    for (const auto& c : cases) {
        // Starts as false so that the true expected below has to come from the converter. That
        // holds for the cases without a room element as well: well-formed XML counts as parsed
        // even when it yields nothing but the end word.
        bool parsed = false;
        EXPECT_EQ(convertText(c.xml, &parsed), c.words) << c.what;
        EXPECT_TRUE(parsed) << c.what;
    }
}

TEST(RoomConverterTest, EveryObjectNameGivesItsKind) {
    // Spot checks over the whole table, both ends and the odd names.
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        // clang-format off
        {"mine", 1}, {"VANTUBLACKBLOCK", 4}, {"F", 17}, {"K", 23}, {"instantrope", 35},
        {"shinyferry1", 44}, {"player1", 50}, {"player5", 54}, {"terminal", 56}, {"DEADTERMINAL", 57},
        {"VANTUATLAS", 62}, {"door", 65}, {"housedoor", 66}, {"secretdoor", 67},
        {"finalsciencespeech", 81}, {"uploadSelf", 93}, {"player", 94},
        // clang-format on
    };
    for (const auto& c : cases) {
        // The pixels 7 and 8 differ, so swapped coordinates would show, and both are below ten: a
        // name wrongly handled as a tile would give cells 0, 0.
        std::string xml = room(std::string("<i objName='") + c.name + "' x='7' y='8'/>", "");
        EXPECT_EQ(convertText(xml), (Words{c.kind, 7, 8, 0xFFFF})) << c.name;
    }
}

// The names come from the registry of object kinds: every kind of 1 to 94
// has one name that leads back to it, and only the instant rope's records
// are skipped.
TEST(RoomObjectNamesTest, EveryKindHasANameThatGivesItBackAndOnlyKind35IsSkipped) {
    for (unsigned short kind = 1; kind < FIRST_KIND_PAST_THE_OBJECTS; ++kind) {
        const std::string name = room_object_name(kind);
        EXPECT_FALSE(name.empty()) << kind;
        // The way back from name to kind also proves the names distinct. If two kinds shared a
        // name, the lookup could return only one of them and the other would fail here.
        EXPECT_EQ(room_object_kind(name), kind) << name;
        // Kind 35 has a name and can be looked up both ways, yet does not count as known. Having a
        // name and being known are therefore separate questions, and code that needs the second
        // must not settle for the first.
        EXPECT_EQ(room_kind_is_known(kind), kind != 35) << kind;
    }
    // A kind without a name must answer with an empty string and not a null pointer, since
    // EXPECT_STREQ tells the two apart. The loop above can build a std::string from the result
    // because of this.
    for (unsigned short kind : {0, int(FIRST_KIND_PAST_THE_OBJECTS), 4659})
        EXPECT_STREQ(room_object_name(kind), "") << kind;
    EXPECT_FALSE(room_kind_is_known(0));
    EXPECT_FALSE(room_kind_is_known(FIRST_KIND_PAST_THE_OBJECTS));
    // Names are matched with their case: "player" is kind 94, while "Player" gives 0, the value
    // that stands for no kind.
    EXPECT_EQ(room_object_kind("Player"), 0);
}

TEST(RoomConverterTest, MalformedDocumentIsRefused) {
    // Starts as true, the opposite of the byte cases, so that the false expected below must have
    // been set by the converter.
    bool parsed = true;
    // The converter reports the failure on standard output, so the capture must begin before the
    // call and be fetched before the checks; otherwise the message would land in the test log and
    // `out` would be empty.
    testing::internal::CaptureStdout();
    convertText("<room><instances>", &parsed);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(parsed);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. What follows the opening bracket is left free.
    EXPECT_EQ(out.rfind("\tFailed to parse room: test (", 0), 0u) << out;
}

TEST(RoomConverterTest, LineReaderEndsLinesAtCarriageReturnLineFeed) {
    // Only the pair of carriage return and line feed ends a line. A lone carriage return is
    // dropped, so "ab\rcd" reads as "abcd", and a lone line feed stays in the text. The end of the
    // file ends the last line too, and one more call after a closing pair gives an empty line,
    // which is why "a\nb\r\n" lists two.
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        // clang-format off
        {"ab\r\ncd", {"ab", "cd"}},
        {"ab\rcd", {"abcd"}},
        {"abc", {"abc"}},
        {"a\nb\r\n", {"a\nb", ""}},
        {"x\r", {"x"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        FILE* file = tmpfile();
        ASSERT_NE(file, nullptr);
        fwrite(c.bytes.data(), 1, c.bytes.size(), file);
        // C streams need a repositioning between writing and reading, and the reader must start at
        // the first byte.
        rewind(file);
        std::vector<std::string> lines;
        // Calls the reader as often as the case lists lines instead of waiting for an end signal,
        // because an empty line and the end of the file look alike in its result. The fgetc check
        // below then shows that nothing was left unread.
        for (size_t i = 0; i < c.lines.size(); ++i) lines.push_back(x_getline(file));
        EXPECT_EQ(lines, c.lines) << c.bytes;
        EXPECT_EQ(fgetc(file), EOF) << c.bytes;
        fclose(file);
    }
}

TEST(RoomConverterTest, FileContentsIsZeroTerminatedOrNull) {
    EXPECT_EQ(file_contents("/nonexistent/room.gmx"), nullptr);
    // The text is an array that now belongs to the caller, who must release it with delete[], as
    // done at the end of this test.
    char* text = file_contents(fixture("small.room.gmx"));
    ASSERT_NE(text, nullptr);
    // Building the string from the bare pointer stops at the first zero byte, so equality with the
    // whole file checks both the contents and the terminator.
    EXPECT_EQ(std::string(text), readFile(fixture("small.room.gmx")));
    delete[] text;
}

// The function has three answers: 0 when the source cannot be read, -1 when the output cannot be
// written and 1 for success. Zero is a failure here, the reverse of the tool's exit code, so the
// result must not be passed on as an exit status or tested simply for being non-zero.
TEST(RoomConverterTest, AnswersByWhatHappened) {
    std::string out = tmpDir() + "/rooms_test_" + std::to_string(getpid()) + ".quorlsroom";
    EXPECT_EQ(convertGMXtoQUORLSROOM("/nonexistent/room.gmx", "room", out), 0);
    EXPECT_EQ(convertGMXtoQUORLSROOM(fixture("small.room.gmx"), "small",
                                     "/nonexistent/dir/out.quorlsroom"),
              -1);
    EXPECT_EQ(convertGMXtoQUORLSROOM(fixture("small.room.gmx"), "small", out), 1);
    EXPECT_FALSE(readFile(out).empty());
    remove(out.c_str());
}

TEST(RoomConverterTest, ToolExitsNonZeroWhenItCannotWrite) {
    const std::string converter = ROOM_CONVERTER;
    std::string out = tmpDir() + "/rooms_test_tool_" + std::to_string(getpid()) + ".quorlsroom";
    std::string err;

    EXPECT_EQ(run(converter + " " + fixture("small.room.gmx") + " " + out, &err), 0) << err;
    // Eleven records of three 16-bit words make 66 bytes, and the end word adds 2, so a complete
    // file has 68.
    EXPECT_EQ(readFile(out).size(), 6u * 11 + 2);
    remove(out.c_str());

    EXPECT_EQ(
        run(converter + " " + fixture("small.room.gmx") + " /nonexistent/dir/out.quorlsroom", &err),
        1);
    EXPECT_THAT(err, ::testing::HasSubstr("cannot write /nonexistent/dir/out.quorlsroom"));

    // Both failures exit with 1, so the message on standard error is what tells an unreadable room
    // from an unwritable output.
    EXPECT_EQ(run(converter + " /nonexistent/room.gmx " + out, &err), 1);
    EXPECT_THAT(err, ::testing::HasSubstr("cannot read room /nonexistent/room.gmx"));
}

// ---- Compiler --------------------------------------------------------------

namespace {

// Parses the real legend of the data folder, so a mistake there fails the tests that compile a
// room. EXPECT and ADD_FAILURE are used because googletest's ASSERT macros return without a value
// and cannot stand in a function that returns one.
RoomLegend sharedLegend() {
    RoomLegend legend;
    std::vector<std::string> errors;
    EXPECT_TRUE(
        room_legend_parse(readFile(std::string(QUORLS_SOURCE_DIR) + "/data/rooms/legend.txt"),
                          "legend.txt", legend, errors));
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return legend;
}

// Gives 50 lines: "map", 48 rows of 32 empty cells and "end". `rows` replaces whole rows by index,
// which must lie from 0 to 47 as it is not checked here. The width of a replacement is not checked
// either, which lets a test hand the compiler a row that is too short.
std::string emptyMap(const std::vector<std::pair<int, std::string>>& rows = {}) {
    std::vector<std::string> m(48, std::string(32, '.'));
    for (const auto& r : rows) m[r.first] = r.second;
    std::string text = "map\n";
    for (const std::string& row : m) text += row + "\n";
    return text + "end\n";
}

struct Compiled {
    bool ok;
    Words words;
    std::vector<std::string> errors;
    RoomSource source;
};

// Compiles from memory under the file name "test.room", which therefore begins the messages the
// tests expect. Words and errors are both filled in whether or not the compiler succeeds, so a
// caller must look at `ok` before relying on the words.
Compiled compile(const std::string& text) {
    Compiled c;
    Orvex::Buffer buffer;
    buffer.setmode(Orvex::Buffer::WRITE);
    c.ok = room_compile(text, "test.room", sharedLegend(), &buffer, c.source, c.errors);
    c.words = wordsOf(buffer.getbytes(), buffer.getlength());
    return c;
}

}  // namespace

TEST(RoomCompilerTest, WritesObjectsThenScreenThenApron) {
    // The source mixes its parts on purpose: player1 stands after the map and the apron but must
    // be written among the objects, before all tiles. The apron row "x .x" starts at cell -2, -1,
    // so its characters fall on columns -2, -1, 0 and 1. The space and the dot are empty, which
    // leaves lumps at -2 and 1.
    const std::string text =
        "# a comment\n"
        "room 3 pizzaport   # trailing comment\n"
        "legend ? grave\n"
        "object door 270 440\n" +
        emptyMap({{0, "7" + std::string(30, '.') + "9"}, {47, std::string(31, '.') + "?"}}) +
        "apron -2 -1\n"
        "x .x\n"
        "end\n"
        "object player1 -5 -32768\n";
    Compiled c = compile(text);
    ASSERT_TRUE(c.ok) << ::testing::PrintToString(c.errors);
    EXPECT_EQ(c.source.index, 3u);
    EXPECT_EQ(c.source.name, "pizzaport");
    // The negative positions are stored as 16-bit words: -5 becomes 0xFFFB and -32768, the lowest
    // value allowed, 0x8000. Screen tiles follow row by row, left to right, so the two of row 0
    // come before the one of row 47.
    EXPECT_EQ(c.words, (Words{65, 270,  440, 50, 0xFFFB, 0x8000, 4666,   0,    0, 4667,   31,
                              0,  4689, 31,  47, 4688,   0xFFFE, 0xFFFF, 4688, 1, 0xFFFF, 0xFFFF}));

    // The same source saved with carriage returns before its line feeds.
    std::string crlf;
    for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    Compiled fromCrlf = compile(crlf);
    ASSERT_TRUE(fromCrlf.ok) << ::testing::PrintToString(fromCrlf.errors);
    EXPECT_EQ(fromCrlf.words, c.words);
}

TEST(RoomCompilerTest, ReportsEveryMistakeWithItsLine) {
    const std::string head = "room 2 pizzaplace\n";
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        // clang-format off
        {"no room line", emptyMap(), "test.room:1: the source must begin with 'room <index> <name>'"},
        {"room beyond the table", "room 79 x\n" + emptyMap(), "test.room:1: 'room <index> <name>' with an index from 0 to 78"},
        {"name not the table's", "room 2 pizzaport\n" + emptyMap(), "room 2 is named 'pizzaplace', not 'pizzaport'"},
        {"second room line", head + "room 2 pizzaplace\n" + emptyMap(), "test.room:2: a second 'room' line"},
        {"no map", head, "test.room:1: the room has no 'map' block"},
        {"only a comment", "# nothing yet\n", "test.room:1: the source must begin with 'room <index> <name>'"},
        {"map with words after it", head + "map 2" + emptyMap().substr(3), "test.room:2: 'map' takes nothing after it"},
        {"two maps", head + emptyMap() + emptyMap(), "test.room:52: a second 'map' block"},
        {"short map", head + "map\n" + std::string(32, '.') + "\nend\n", "the map has 1 rows, not 48"},
        {"narrow row", head + emptyMap({{5, "...."}}), "test.room:8: a map row has 4 cells, not 32"},
        // clang-format on
        {"unknown character", head + emptyMap({{0, "Z" + std::string(31, '.')}}),
         "test.room:3: character 'Z' is not in the legend"},
        {"unended block", head + "map\n", "'map' block without 'end'"},
        {"apron on the screen", head + emptyMap() + "apron 31 0\nxx\nend\n",
         "apron cell (31, 0) lies on the screen"},
        {"apron beyond the grid", head + emptyMap() + "apron 63 95\n.x\nend\n",
         "apron cell (64, 95) lies beyond the neighbouring screens"},
        {"apron on the screen's first column", head + emptyMap() + "apron 0 5\nx\nend\n",
         "apron cell (0, 5) lies on the screen"},
        {"apron without its cell", head + emptyMap() + "apron 40\nx\nend\n",
         "test.room:52: 'apron <cell x> <cell y>'"},
        // clang-format off
        {"unknown object", head + emptyMap() + "object nobody 1 2\n", "test.room:52: no room object is named 'nobody'"},
        {"instant rope", head + emptyMap() + "object instantrope 1 2\n", "no room object is named 'instantrope'"},
        {"position too far", head + emptyMap() + "object door 40000 2\n", "whole pixels from -32768 to 32767"},
        {"position one too far right", head + emptyMap() + "object door 32768 2\n", "whole pixels from -32768 to 32767"},
        {"position one too far up", head + emptyMap() + "object door 1 -32769\n", "whole pixels from -32768 to 32767"},
        {"position not a number", head + emptyMap() + "object door 4.5 2\n", "whole pixels"},
        {"object arguments", head + emptyMap() + "object door 1\n", "'object <name> <x> <y>'"},
        {"unknown tile", head + "legend z lava\n" + emptyMap(), "test.room:2: unknown tile name 'lava'"},
        {"legend twice", head + "legend z lump\nlegend z clod\n" + emptyMap(), "test.room:3: 'z' is already in this room's legend"},
        {"legend for empty", head + "legend . lump\n" + emptyMap(), "'.' and ' ' always mean an empty cell"},
        {"legend without a tile", head + "legend z\n" + emptyMap(), "test.room:2: a legend entry is '<char> <tile name>'"},
        {"legend of two characters", head + "legend zz lump\n" + emptyMap(), "test.room:2: a legend entry is '<char> <tile name>'"},
        {"legend twice, then without a tile", head + "legend z lump\nlegend z\n" + emptyMap(), "test.room:3: 'z' is already in this room's legend (line 2)"},
        {"stray end", head + "end\n" + emptyMap(), "test.room:2: 'end' without a block"},
        {"unknown directive", head + "tile x 1 2\n" + emptyMap(), "test.room:2: unknown directive 'tile'"},
        // clang-format on
    };
    for (const auto& c : cases) {
        Compiled result = compile(c.text);
        EXPECT_FALSE(result.ok) << c.what;
        // Looks for the message among all errors instead of comparing the whole list, so a mistake
        // may cause further messages. Many cases leave out the file and line and pin only the
        // wording.
        EXPECT_THAT(result.errors, ::testing::Contains(::testing::HasSubstr(c.message))) << c.what;
    }
}

TEST(RoomCompilerTest, TheFirstRoomOfTheTableCompiles) {
    // Index 0 is a real room, so the compiler must not treat zero as a missing number.
    Compiled c = compile("room 0 fullscreen\n" + emptyMap());
    ASSERT_TRUE(c.ok) << ::testing::PrintToString(c.errors);
    EXPECT_EQ(c.source.index, 0u);
}

// A legend file: every line an entry, the first too; a mistake named by its line.
TEST(RoomCompilerTest, LegendFilesTakeEveryLineAndNameTheLineOfAMistake) {
    RoomLegend legend;
    std::vector<std::string> errors;
    EXPECT_FALSE(room_legend_parse("z lump\n# a comment\nq\ny clod\n", "l.txt", legend, errors));
    EXPECT_EQ(legend.count('z'), 1u);
    EXPECT_EQ(legend.count('y'), 1u);
    EXPECT_EQ(errors, std::vector<std::string>{"l.txt:3: a legend entry is '<char> <tile name>'"});
}

TEST(RoomCompilerTest, ReportsAllMistakesOfAFileAtOnce) {
    // Three mistakes are planted: the unknown object, the unknown tile name and a map row of one
    // cell. That row counts once: its "Z" is not in the legend either, but gets no second message
    // beside the one for the width.
    Compiled c =
        compile("room 2 pizzaplace\nobject nobody 1 2\nlegend z lava\n" + emptyMap({{3, "Z"}}));
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.errors.size(), 3u) << ::testing::PrintToString(c.errors);
}

TEST(RoomCompilerTest, ToolRefusesAnOutputNotNamedAfterTheRoomAndFailedWrites) {
    const std::string compiler = ROOM_COMPILER;
    std::string legend = std::string(QUORLS_SOURCE_DIR) + "/data/rooms/legend.txt";
    std::string base = compiler + " --legend " + legend + " --out ";
    // A folder of its own: the output's name is fixed.
    const std::string dir = harness::makeTempFolder("rooms-compiler-test");
    // Has to stop the test: with an empty folder name the paths below would become
    // "/init.quorlsroom", and the tool would be told to write into the root folder.
    ASSERT_FALSE(dir.empty()) << "cannot make a temporary folder";
    std::string err;

    EXPECT_EQ(run(base + dir + "/init.quorlsroom " + fixture("small.room"), &err), 0) << err;
    // The first output is removed so that the check for the file after the second run cannot be
    // met by what the first run left.
    remove((dir + "/init.quorlsroom").c_str());
    // The options in another order, the output's the last two words.
    EXPECT_EQ(run(compiler + " " + fixture("small.room") + " --legend " + legend + " --out " + dir +
                      "/init.quorlsroom",
                  &err),
              0)
        << err;
    EXPECT_TRUE(std::ifstream(dir + "/init.quorlsroom").good());
    remove((dir + "/init.quorlsroom").c_str());

    // The folder exists and can be written to, so only the name can be the cause of this refusal.
    // The next run turns that round, with the right name in a folder that does not exist.
    EXPECT_EQ(run(base + dir + "/other.quorlsroom " + fixture("small.room"), &err), 1);
    EXPECT_THAT(err, ::testing::HasSubstr("its output must be named init.quorlsroom"));

    EXPECT_EQ(run(base + "/nonexistent/dir/init.quorlsroom " + fixture("small.room"), &err), 1);
    EXPECT_THAT(err, ::testing::HasSubstr("cannot write /nonexistent/dir/init.quorlsroom"));
    std::filesystem::remove_all(dir);
}

// ---- Both tools ------------------------------------------------------------

TEST(RoomToolsTest, CompilerAndConverterWriteTheSameBytes) {
    std::string xml = readFile(fixture("small.room.gmx"));
    ASSERT_FALSE(xml.empty());
    Words converted = convertText(xml);

    Compiled compiled = compile(readFile(fixture("small.room")));
    ASSERT_TRUE(compiled.ok) << ::testing::PrintToString(compiled.errors);
    EXPECT_EQ(compiled.words, converted);
    // Equality alone would also hold if both tools stopped early in the same way. The count of 34
    // words, or 68 bytes, rules that out.
    EXPECT_EQ(converted.size(), 3u * 11 + 1);  // eleven records and the end
}

// ---- Both tools against the format's tables -------------------------------

namespace {

// The object names of the room format and their kinds, as the format's
// table reads.
const char* const OBJECT_NAMES =
    "1 mine, 2 BLACKBLOCK, 3 pizzablock, 4 VANTUBLACKBLOCK, 5 colorscreen, 6 colorscreen2, 7 "
    "pizzascreen, 8 glitchportal, 9 glitchwave, 10 ghostwave, 11 ghosttrace, 12 NOISEBLOCK, 13 "
    "WHITEBLOCK, 14 pizzatrail, 15 PIZZAEND, 16 PIZZAA, 17 F, 18 J, 19 O, 20 R, 21 D, 22 S, 23 K, "
    "24 pizzaprize, 25 pizzaMarker, 26 boatMarker, 27 markerGrid, 28 houseGrid, 29 laflower, 30 "
    "yeahflower, 31 glitchwarp, 32 hookshot, 33 ropelength, 34 instantshot, 35 instantrope, 36 "
    "magicropelength, 37 bigexplosion, 38 smallexplosion, 39 magic, 40 ghost, 41 ferry1, 42 "
    "ferry2, 43 ferry, 44 shinyferry1, 45 shinyferry, 46 laserL, 47 laserR, 48 laserbit, 49 "
    "letter, 50 player1, 51 player2, 52 player3, 53 player4, 54 player5, 55 computer, 56 "
    "terminal, 57 DEADTERMINAL, 58 telephone, 59 telephoneagain, 60 telephonecall, 61 VANTUcall, "
    "62 VANTUATLAS, 63 wordgate, 64 spacegate, 65 door, 66 housedoor, 67 secretdoor, 68 "
    "dimensiondoor, 69 scientist1, 70 scientist2, 71 scientist3, 72 scientist4, 73 scientistK, 74 "
    "ENDSCIENTIST, 75 sciencespeech, 76 sciencespeech1, 77 sciencespeech2, 78 sciencespeech3, 79 "
    "sciencespeech4, 80 pizzaspeech, 81 finalsciencespeech, 82 scully, 83 feedme, 84 whatilike, "
    "85 pizza, 86 pizzaBackground, 87 pastSelfBit, 88 uploadSelfBit, 89 uploadingBit, 90 "
    "ghostBit, 91 ghostBlast, 92 pastSelf, 93 uploadSelf, 94 player ";

// Entries are split at the commas, and reading with >> skips any spaces before the number and the
// name. The table's string pieces may therefore break between a number and its name, but a name
// must not contain a space or a comma.
std::vector<std::pair<int, std::string>> objectNames() {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(OBJECT_NAMES);
    for (std::string entry; std::getline(in, entry, ',');) {
        std::istringstream words(entry);
        int kind = 0;
        std::string name;
        words >> kind >> name;
        out.push_back({kind, name});
    }
    return out;
}

}  // namespace

// Every name of the format's table gives its kind, at a place of its own
// (x and y differ from record to record and from each other), in the
// converter and, but the instant rope that no room holds, in the compiler.
TEST(RoomToolsTest, EveryObjectNameOfTheFormatGivesItsKind) {
    const auto names = objectNames();
    ASSERT_EQ(names.size(), 94u);
    for (size_t i = 0; i < names.size(); ++i) {
        const auto& [kind, name] = names[i];
        // The table must list its kinds in rising order without a gap, beginning at 1; a missing
        // or doubled entry shows here under its name.
        EXPECT_EQ(kind, int(i) + 1) << name;
        // Kind 1 is put at 4, -302 and kind 94 at 283, -488. The latter lies above the top of the
        // tile grid, at cell -48, and is still accepted: an object's position is bound by the
        // 16-bit range, not by the grid that limits apron tiles.
        const int x = 3 * kind + 1, y = -2 * kind - 300;
        // The mask turns the negative y into the word the file holds, so that -302 is compared as
        // 65234.
        const Words want = {kind, x, y & 0xFFFF, 0xFFFF};
        const std::string at = "' x='" + std::to_string(x) + "' y='" + std::to_string(y) + "'/>";
        EXPECT_EQ(convertText(room("<i objName='" + name + at, "")), want) << name;
        // The converter has just been checked for kind 35 as well, because it writes the record;
        // the compiler refuses that name as unknown.
        if (kind == 35) continue;
        Compiled c = compile("room 2 pizzaplace\nobject " + name + " " + std::to_string(x) + " " +
                             std::to_string(y) + "\n" + emptyMap());
        EXPECT_TRUE(c.ok) << name << ": " << ::testing::PrintToString(c.errors);
        EXPECT_EQ(c.words, want) << name;
    }
}

// The converter's tile tables, every row: instance names at pixels (cells
// are the pixels over ten, truncated), and the "tiles" and "interiors"
// sheets by offset.
TEST(RoomConverterTest, EveryTileRowGivesItsKind) {
    const struct {
        const char* name;
        int kind;
    } instances[] = {
        {"laddersection", 4670}, {"watersurface", 4680}, {"waterfalls", 4678},
        {"watersplash", 4679},   {"invisiblewater", 4681}, {"block", 4682},
        {"vase", 4683},          {"slimesurface", 4686}, {"slimefalls", 4684},
        {"slimesplash", 4685},   {"clod", 4687},         {"lump", 4688},
        {"grave", 4689},
    };
    for (size_t i = 0; i < sizeof instances / sizeof instances[0]; ++i) {
        // The pixels end in 7 and 9 so that rounding would be caught: the first name, at 7, 309,
        // must give cell 0, 30 and not 1, 31. As x rises while y falls, each name gets a cell of
        // its own.
        const int x = 10 * int(i) + 7, y = 300 - 10 * int(i) + 9;
        EXPECT_EQ(convertText(room(std::string("<i objName='") + instances[i].name + "' x='" +
                                       std::to_string(x) + "' y='" + std::to_string(y) + "'/>",
                                   "")),
                  (Words{instances[i].kind, x / 10, y / 10, 0xFFFF}))
            << instances[i].name;
    }
    const struct {
        const char* sheet;
        int xo, yo, kind;
    } sheets[] = {
        {"tiles", 70, 30, 4690},     {"tiles", 80, 30, 4691},     {"tiles", 90, 30, 4692},
        {"tiles", 70, 40, 4693},     {"tiles", 80, 40, 4694},     {"tiles", 90, 40, 4695},
        {"tiles", 70, 50, 4696},     {"tiles", 80, 50, 4697},     {"tiles", 90, 50, 4698},
        {"interiors", 0, 0, 4666},   {"interiors", 10, 0, 4664},  {"interiors", 20, 0, 4667},
        {"interiors", 0, 10, 4662},  {"interiors", 10, 10, 4661}, {"interiors", 20, 10, 4663},
        {"interiors", 0, 20, 4668},  {"interiors", 10, 20, 4665}, {"interiors", 20, 20, 4669},
    };
    for (const auto& s : sheets) {
        // Kind 4661 goes to cell 11, 39 and kind 4698 to 48, 2. The two coordinates would be equal
        // only for kind 4675, which is not in the list, so a swap of x and y cannot pass
        // unnoticed. The "tiles" rows, from column 40 on, lie to the right of the 32-column screen
        // and must be written all the same.
        const int x = s.kind - 4650, y = 4700 - s.kind;  // cells of their own
        EXPECT_EQ(convertText(room("", std::string("<t bgName='") + s.sheet + "' x='" +
                                           std::to_string(10 * x) + "' y='" +
                                           std::to_string(10 * y) + "' xo='" +
                                           std::to_string(s.xo) + "' yo='" +
                                           std::to_string(s.yo) + "'/>")),
                  (Words{s.kind, x, y, 0xFFFF}))
            << s.sheet << " " << s.xo << "," << s.yo;
    }
}
