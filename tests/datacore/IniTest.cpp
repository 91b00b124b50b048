// INI store: a table of files (input bytes, what reads answer, the bytes a
// rewrite gives), then the write rules, the number formats and the store's
// open / close states, including the recovery after an unwritable close.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "GM-Ini.h"
#include "datacore/TempFolder.h"

namespace {

// Exercises the INI store through its functions and, for state checks, through its globals. A test
// typically puts raw bytes in a temporary file, opens it, reads or changes entries in memory, then
// closes the store; the close is what writes the file, so bytes are compared after it. The store
// is shared by the whole process and holds one open file at a time, so the fixture resets it
// around each test.
enum Kind { TEXT, REAL, MISSING };

// One lookup and its expected answer. Only the field that matches kind is compared; the table
// fills the other with "" or 0.
struct Read {
    const char* section;
    const char* key;
    Kind kind;
    std::string text;  // for TEXT
    double real;       // for REAL
};

struct IniCase {
    const char* name;
    std::string input;
    std::vector<Read> reads;
    // Expected bytes after an open and close with no write between them.
    std::string rewritten;
};

// Marks a lookup that fell back to its default. The real one is negative because a value such as
// -5 parses as text, so no file content can read as -777.
const char* const DEFAULT_TEXT = "<default>";
const double DEFAULT_REAL = -777.0;

// Asks for the entry both as text and as a real, because an entry answers just one of the two and
// the other call must return its default. Reals are compared exactly, without a tolerance.
void checkRead(const Read& r, const char* caseName) {
    std::string text = GM::ini_read_string(r.section, r.key, DEFAULT_TEXT);
    double real = GM::ini_read_real(r.section, r.key, DEFAULT_REAL);
    SCOPED_TRACE(std::string(caseName) + ": [" + r.section + "] '" + r.key + "'");
    switch (r.kind) {
        case TEXT:
            EXPECT_EQ(text, r.text);
            EXPECT_EQ(real, DEFAULT_REAL) << "a text value is no real";
            break;
        case REAL:
            EXPECT_EQ(real, r.real);
            EXPECT_EQ(text, DEFAULT_TEXT) << "a real value is no text";
            break;
        case MISSING:
            EXPECT_EQ(text, DEFAULT_TEXT);
            EXPECT_EQ(real, DEFAULT_REAL);
            break;
    }
}

// A test stopped by a failed ASSERT between open and close leaves the global store open, and the
// next ini_open would then be refused. Resetting before and after keeps tests independent.
class Ini : public testing::Test {
protected:
    void SetUp() override { resetStore(); }
    void TearDown() override { resetStore(); }
    // Clears the globals directly instead of calling ini_close, which would write a file.
    static void resetStore() {
        GM::sections.clear();
        GM::file_opened = false;
        GM::__INI_PATH.clear();
    }
    TempFolder dir;
};

}  // namespace

TEST_F(Ini, FilesReadAndRewrite) {
    // Past a double's range, as atof: hundreds of whole digits are +inf, a
    // fraction smaller than the smallest double is 0.
    const std::string tiny = "0." + std::string(400, '0') + "1", huge = "1" + std::string(400, '0');
    // Digits and dots alone make a real, read up to a second dot: 1.2.3 gives 1.2, and "." or
    // nothing gives 0. A sign, an exponent or a leftover space makes the value text. On rewriting,
    // a small whole real loses its decimals (007 becomes 7) and others get six. 16777217 is 2^24 +
    // 1, the first whole number a 32-bit float cannot hold, and is written with decimals too. A
    // repeated key keeps its first place but takes the last value.
    const IniCase cases[] = {
        {"out of range as atof",
         "[N]\nt = " + tiny + "\nh = " + huge + "\n",
         {{"N", "t", REAL, "", 0}, {"N", "h", REAL, "", HUGE_VAL}},
         "[N]\r\nt = 0\r\nh = inf\r\n"},
        {"no header",
         "a = 1\nb = x\n",
         {{"", "a", REAL, "", 1}, {"", "b", TEXT, "x", 0}},
         "a = 1\r\nb = x\r\n"},
        {"kinds",
         "[Main]\r\nk = 12\r\nname = BLANK\r\n",
         {{"Main", "k", REAL, "", 12},
          {"Main", "name", TEXT, "BLANK", 0},
          {"Main", "none", MISSING, "", 0},
          {"Other", "k", MISSING, "", 0}},
         "[Main]\r\nk = 12\r\nname = BLANK\r\n"},
        {"one space trimmed each side",
         "[S]\nk=5\nj  =  5\n",
         {{"S", "k", REAL, "", 5}, {"S", "j ", TEXT, " 5", 0}, {"S", "j", MISSING, "", 0}},
         "[S]\r\nk = 5\r\nj  =  5\r\n"},
        {"texts that look like numbers",
         "[Main]\nk = -5\nMapX = -5\np = +5\ne = 1e3\nt = 5 \nb = TRUE\n",
         {{"Main", "k", TEXT, "-5", 0},
          {"Main", "MapX", TEXT, "-5", 0},
          {"Main", "p", TEXT, "+5", 0},
          {"Main", "e", TEXT, "1e3", 0},
          {"Main", "t", TEXT, "5 ", 0},
          {"Main", "b", TEXT, "TRUE", 0}},
         "[Main]\r\nk = -5\r\nMapX = -5\r\np = +5\r\ne = 1e3\r\nt = 5 \r\nb = TRUE\r\n"},
        {"number formats",
         "[N]\na = 1.2.3\nb = 3.0\nc = 007\nd = .\ne =\nf = 12.9\ng = 16777217\nh = 99999999999\n",
         // clang-format off
       {{"N", "a", REAL, "", 1.2}, {"N", "b", REAL, "", 3}, {"N", "c", REAL, "", 7}, {"N", "d", REAL, "", 0},
        {"N", "e", REAL, "", 0}, {"N", "f", REAL, "", 12.9}, {"N", "g", REAL, "", 16777217},
        {"N", "h", REAL, "", 99999999999.0}},
         // clang-format on
         "[N]\r\na = 1.200000\r\nb = 3\r\nc = 7\r\nd = 0\r\ne = 0\r\nf = 12.900000\r\ng = "
         "16777217.000000\r\n"
         "h = 99999999999.000000\r\n"},
        {"foreign lines kept in place",
         "; note\n# note\ntext\n\n[Main]\n=5\nk = TRUE\n\n[Other]\nx = 1\n",
         {{"Main", "k", TEXT, "TRUE", 0}, {"Other", "x", REAL, "", 1}},
         "; note\r\n# note\r\ntext\r\n\r\n[Main]\r\n=5\r\nk = TRUE\r\n\r\n[Other]\r\nx = 1\r\n"},
        {"a line without = is found by name, as the real 0",
         "[Main]\nSwitch0\n",
         {{"Main", "Switch0", REAL, "", 0}},
         "[Main]\r\nSwitch0\r\n"},
        {"tab and high bytes dropped",
         "[S]\nk\t= 5\n\xC3\xA9x = 1\n",
         {{"S", "k", REAL, "", 5}, {"S", "x", REAL, "", 1}},
         "[S]\r\nk = 5\r\nx = 1\r\n"},
        {"127 is read, 128 and 31 are dropped",
         "[S]\nk = a\x7F\x80\x1Fz\n",
         {{"S", "k", TEXT, "a\x7Fz", 0}},
         "[S]\r\nk = a\x7Fz\r\n"},
        {"zero bytes", "", {{"", "k", MISSING, "", 0}}, ""},
        {"same header twice",
         "[A]\na = 1\n[B]\nb = 2\n[A]\nc = 3\n",
         // clang-format off
       {{"A", "c", REAL, "", 3}, {"B", "b", REAL, "", 2}}, "[A]\r\na = 1\r\nc = 3\r\n[B]\r\nb = 2\r\n"},
      {"same key twice", "[A]\nk = 1\nx = 2\nk = 3\n", {{"A", "k", REAL, "", 3}}, "[A]\r\nk = 3\r\nx = 2\r\n"},
      {"[] names the unnamed section", "a = 1\n[S]\nb = 2\n[]\nc = 3\n", {{"", "c", REAL, "", 3}},
         // clang-format on
         "a = 1\r\nc = 3\r\n[S]\r\nb = 2\r\n"},
        {"names are case-sensitive",
         "[Main]\nswitch0 = TRUE\n",
         {{"Main", "Switch0", MISSING, "", 0},
          {"main", "switch0", MISSING, "", 0},
          {"Main", "switch0", TEXT, "TRUE", 0}},
         "[Main]\r\nswitch0 = TRUE\r\n"},
        {"last line without line feed",
         "[S]\nk = 1",
         {{"S", "k", REAL, "", 1}},
         "[S]\r\nk = 1\r\n"},
    };
    // All cases share one file name and one store, so each close must leave the store empty and
    // closed for the next open to succeed.
    for (const IniCase& c : cases) {
        dir.write("f.ini", c.input);
        ASSERT_TRUE(GM::ini_open(dir.path("f.ini"))) << c.name;
        // The lookups run before the close, so the byte check also shows that asking for a missing
        // key or section adds nothing to the file.
        for (const Read& r : c.reads) checkRead(r, c.name);
        GM::ini_close();
        EXPECT_FALSE(GM::file_opened);
        EXPECT_TRUE(GM::sections.empty());
        EXPECT_EQ(dir.read("f.ini"), c.rewritten) << c.name;
    }
}

TEST_F(Ini, WritesReplaceInPlaceAndAppendMissing) {
    dir.write("f.ini", "[Main]\nSwitch0 = FALSE\n; kept\n[Other]\nz = 1\n");
    ASSERT_TRUE(GM::ini_open(dir.path("f.ini")));
    GM::ini_write_string("Main", "Switch0", "TRUE");
    // Keys new to Main go at its end, after the foreign line and before [Other]; a new section
    // goes at the end of the file.
    GM::ini_write_string("Main", "PlayerName", "");
    GM::ini_write_real("Main", "MapX", 63300);
    GM::ini_write_real("New", "neg", -5);
    GM::ini_write_real("New", "big", 16777217);
    // Beyond the 32-bit integer limit of 2147483647, so it is written with six decimals, where
    // 63300 and -5 are written as plain integers.
    GM::ini_write_real("New", "out", 3e9);
    GM::ini_write_real("New", "low", -3e9);
    GM::ini_write_real("New", "half", 0.5);
    GM::ini_close();
    EXPECT_EQ(dir.read("f.ini"),
              "[Main]\r\nSwitch0 = TRUE\r\n; kept\r\nPlayerName = \r\nMapX = 63300\r\n[Other]\r\nz "
              "= 1\r\n"
              "[New]\r\nneg = -5\r\nbig = 16777217.000000\r\nout = 3000000000.000000\r\nlow = "
              "-3000000000.000000\r\n"
              "half = 0.500000\r\n");

    // Opens the file again so that the reads go through the parser and not through values still in
    // memory.
    ASSERT_TRUE(GM::ini_open(dir.path("f.ini")));
    checkRead({"Main", "PlayerName", REAL, "", 0}, "empty text reads as the real 0");
    // A caller that wrote -5 with ini_write_real therefore gets its default from ini_read_real and
    // has to read the entry as text.
    checkRead({"New", "neg", TEXT, "-5", 0}, "a negative reads back as text");
    checkRead({"New", "big", REAL, "", 16777217}, "six decimals read back exactly");
    checkRead({"New", "out", REAL, "", 3e9}, "beyond 32 bits");
    GM::ini_close();
}

// A name from a script app or the network must not add lines or keys to a
// file that other programs share.
TEST_F(Ini, ControlBytesAreDroppedFromWrittenNamesAndValues) {
    ASSERT_FALSE(GM::ini_open(dir.path("f.ini")));  // missing: the close creates it
    // The explicit length is needed because a plain C string would end at the embedded zero byte;
    // 24 counts the 23 characters and the closing zero. Byte 127 is dropped here, although a
    // parsed file keeps it.
    GM::ini_write_string("Main", "PlayerName", std::string("Bob\r\nSwitch0 = TRUE\0x\x7F\x01", 24));
    // With the control bytes gone the section is "Main" and the key is "k", so the entry joins the
    // existing section instead of starting another.
    GM::ini_write_string("Ma\nin", "k\r", "v");
    GM::ini_write_real("Main", "Ma\npX", 1);
    GM::ini_close();
    EXPECT_EQ(dir.read("f.ini"),
              "[Main]\r\nPlayerName = BobSwitch0 = TRUEx\r\nk = v\r\nMapX = 1\r\n");
}

TEST_F(Ini, MissingFileOpensEmptyAndCloseCreatesIt) {
    // False reports only that no file was read. The store is open all the same and still needs its
    // close.
    EXPECT_FALSE(GM::ini_open(dir.path("new.ini")));
    EXPECT_TRUE(GM::file_opened);
    checkRead({"Main", "k", MISSING, "", 0}, "missing file");
    GM::ini_close();
    EXPECT_TRUE(dir.exists("new.ini"));
    EXPECT_EQ(dir.read("new.ini"), "");
    // The mode a new file gets from fopen: readable and writable by all, less the umask.
    struct stat st {};
    ASSERT_EQ(stat(dir.path("new.ini").c_str(), &st), 0);
    // umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
    // 022, for instance, the expected mode is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
}

TEST_F(Ini, OpenWhileOpenIsRefusedAndCloseWithoutOpenDoesNothing) {
    GM::ini_close();
    EXPECT_FALSE(dir.exists("a.ini"));
    dir.write("a.ini", "x = 1\n");
    dir.write("b.ini", "y = 2\n");
    ASSERT_TRUE(GM::ini_open(dir.path("a.ini")));
    // The refused open leaves a.ini as the target, so the write below lands there, and b.ini keeps
    // its bare line feeds because it is never rewritten.
    EXPECT_FALSE(GM::ini_open(dir.path("b.ini")));
    GM::ini_write_real("", "z", 3);
    GM::ini_close();
    EXPECT_EQ(dir.read("a.ini"), "x = 1\r\nz = 3\r\n");
    EXPECT_EQ(dir.read("b.ini"), "y = 2\n");
    GM::ini_close();  // closed already: the file stays as written
    EXPECT_EQ(dir.read("a.ini"), "x = 1\r\nz = 3\r\n");
}

TEST_F(Ini, SectionsWrittenBeforeOpenComeFirst) {
    dir.write("f.ini", "x = 1\n");
    // Accepted without an open file: the entry waits in memory, and the open adds the file's
    // sections after it.
    GM::ini_write_string("A", "k", "v");
    ASSERT_TRUE(GM::ini_open(dir.path("f.ini")));
    GM::ini_close();
    // The unnamed section has no header when it comes first. Behind [A] it needs the explicit [],
    // or x would read back as a key of A.
    EXPECT_EQ(dir.read("f.ini"), "[A]\r\nk = v\r\n[]\r\nx = 1\r\n");
}

// An unwritable close used to leave the store open for the rest of the run,
// so no later file was ever read or written again.
TEST_F(Ini, UnwritableCloseLogsAndResetsTheStore) {
    // The result is ignored: the open finds no file but still records the path, so the failure
    // shows up only at the close.
    GM::ini_open(dir.path("no/such/folder/f.ini"));
    GM::ini_write_string("Main", "k", "lost");
    testing::internal::CaptureStdout();
    GM::ini_close();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "INI ERROR - ini_close(): Failed to write file " +
                       dir.path("no/such/folder/f.ini") + ": No such file or directory\n");
    EXPECT_FALSE(GM::file_opened);
    EXPECT_TRUE(GM::sections.empty());

    dir.write("next.ini", "[Main]\nk = kept\n");
    ASSERT_TRUE(GM::ini_open(dir.path("next.ini")));
    checkRead({"Main", "k", TEXT, "kept", 0}, "the next file opens normally");
    GM::ini_close();
    // Exact bytes show that the "lost" entry was dropped with the failed close and did not leak
    // into this file.
    EXPECT_EQ(dir.read("next.ini"), "[Main]\r\nk = kept\r\n");
}

TEST_F(Ini, AFolderGivenAsTheFileEndsAtOnce) {
    dir.mkdir("folder.ini");
    // On Linux a folder can be opened for reading, but its reads fail without ever reporting end
    // of file, so a loop waiting only for that would hang here.
    GM::ini_open(dir.path("folder.ini"));
    checkRead({"", "k", MISSING, "", 0}, "a folder has no lines");
    testing::internal::CaptureStdout();
    GM::ini_close();
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(GM::file_opened);
}

TEST_F(Ini, ExistenceTestsAndDeletions) {
    dir.write("f.ini", "[A]\nk = 1\nk2 = 2\n[B]\n");
    ASSERT_TRUE(GM::ini_open(dir.path("f.ini")));
    EXPECT_TRUE(GM::ini_section_exists("A"));
    EXPECT_TRUE(GM::ini_key_exists("A", "k"));
    EXPECT_FALSE(GM::ini_key_exists("B", "k"));
    // A section without the key and a section that does not exist both answer false.
    EXPECT_FALSE(GM::ini_key_delete("B", "k"));
    EXPECT_FALSE(GM::ini_key_delete("C", "k"));
    EXPECT_TRUE(GM::ini_key_delete("A", "k"));
    EXPECT_FALSE(GM::ini_key_exists("A", "k"));
    EXPECT_TRUE(GM::ini_section_delete("B"));
    EXPECT_FALSE(GM::ini_section_delete("B"));
    GM::ini_close();
    // k2 survives, so the deletion of k matched the whole name, and the deleted empty [B] loses
    // its header too.
    EXPECT_EQ(dir.read("f.ini"), "[A]\r\nk2 = 2\r\n");
}

// A lookup answers the first entry of a name; deleting it makes the next
// one of that name (a line without "=", a blank line) the one found.
TEST_F(Ini, DeleteThenLookupFindsTheNextOfTheName) {
    // A holds five entries in order: k = 1, a blank line, the bare line k, x = 2 and a second
    // blank line. Blank lines can be looked up under the empty name.
    dir.write("f.ini", "[A]\nk = 1\n\nk\nx = 2\n\n[B]\ny = 3\n");
    ASSERT_TRUE(GM::ini_open(dir.path("f.ini")));
    checkRead({"A", "k", REAL, "", 1}, "the key line comes first");
    EXPECT_TRUE(GM::ini_key_delete("A", "k"));
    checkRead({"A", "k", REAL, "", 0}, "then the line 'k', as the real 0");
    EXPECT_TRUE(GM::ini_key_delete("A", "k"));
    EXPECT_FALSE(GM::ini_key_exists("A", "k"));
    EXPECT_FALSE(GM::ini_key_delete("A", "k"));
    GM::ini_write_real("A", "k", 4);  // a new entry at the end of A

    EXPECT_TRUE(GM::ini_key_delete("A", ""));
    // The value is visible to lookups, while the rewritten file below still has a plain blank line
    // at this place.
    GM::ini_write_string("A", "", "v");  // lands on the second blank line
    checkRead({"A", "", TEXT, "v", 0}, "the second blank line");

    EXPECT_TRUE(GM::ini_section_delete("B"));
    EXPECT_FALSE(GM::ini_section_exists("B"));
    checkRead({"B", "y", MISSING, "", 0}, "a deleted section");
    // The new section starts empty: the old y = 3 does not come back with the name.
    GM::ini_write_real("B", "z", 5);  // a new B at the end
    GM::ini_close();
    EXPECT_EQ(dir.read("f.ini"), "[A]\r\nx = 2\r\n\r\nk = 4\r\n[B]\r\nz = 5\r\n");
}
