// The console terminal's words as the screen shows them: its opening text,
// each command's reply, the errors, and the replies of the commands that
// close it, read from the frame (white glyphs on the dark green, wherever
// the shake puts them, ":" drawn as the at sign) against the quoted texts.
// One table of lines and replies; each row starts from a cleared console in
// room 2, so the rows and the cases run in any order.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "RoomNavigation.h"
#include "SoundIdsGhostHold.h"
#include "VANTU.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/OsTestSupport.h"
#include "harness/ScreenReader.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"

namespace {

const std::string G1 = "\x01", G2 = "\x02";
const std::string OPENING = "vantu vers_ II_VI##_X_X_X_VMMMCMXI bytes free##ready#";
const std::string CLEARED = "vantu vers. II.VI##_X_X_X_VMMMCMXI bytes free##ready#";
const std::string ERROR_REPLY =
    "#" + G2 + "ERR" + G2 +
    " NO COMMAND FOR THAT##TYPE HELP [COMMAND] FOR USAGE##OR HELP FOR LIST OF COMMANDS#";
const std::string FLASHING = "#FLASHING SHARECART" + G1 + G1 + G1;
const std::string BANNER = G2 + G2 + " command buffer full " + G2 + G2 + "##" + CLEARED;
const std::string TRAVEL_SYNTAX = "#SYNTAX#     TRAVEL [TERMINAL]##AVAILABLE TERMINALS#     ";
// A row of the terminal list whose name is ten random small letters and
// blanks (an undiscovered terminal).
const std::string RANDOM_NAME = "\x7F";

constexpr uint32_t WHITE = 0xFFFFFFFFu, GREEN = 0xFF004000u;
// A row's cells inside the window from x = 10 whichever way the text shakes:
// the rest runs off the right edge.
constexpr size_t VISIBLE_CELLS = 30;

// The rows the console shows for its text: a line a "#", the text as the
// game's text drawer shows it (":" as the at sign), blanks at the right not
// seen. A text ending in "#" shows one more empty line before the input
// line (left out here); otherwise glyph 1 trails its last character.
std::vector<std::string> shownRows(const std::string& text, bool trailingCursor = true) {
    std::vector<std::string> rows(1);
    for (char c : harness::asDrawn(text)) {
        if (c == '#')
            rows.emplace_back();
        else
            rows.back() += c;
    }
    if (trailingCursor && !text.empty() && text.back() != '#') rows.back() += G1;
    for (std::string& row : rows) {
        if (row.size() > VISIBLE_CELLS) row.resize(VISIBLE_CELLS);
        row.erase(row.find_last_not_of(' ') + 1);
    }
    return rows;
}

// The same for a closing console, whose haunting appends its next line at
// once: the last row stands as it does before that line.
std::vector<std::string> closingRows(const std::string& text) { return shownRows(text, false); }

// Bytes as the failure messages show them.
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += c >= 32 && c < 127 ? std::string(1, (char)c) : std::string(hex);
    }
    return out;
}

bool randomName(const std::string& row) {
    if (row.empty()) return true;
    if (row.compare(0, 5, "     ") != 0 || row.size() > 15) return false;
    for (char c : row.substr(5))
        if (c != ' ' && !std::islower((unsigned char)c)) return false;
    return true;
}

class ConsoleText : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
        h->tick(6);
        ostest::enterWorldByFlags(2);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        for (int slot = 1; slot <= TERMINAL_SLOT_COUNT; ++slot) *terminalMarkerGlobal(slot) = 0;
        _GLOBAL_DISSOLUTION = 0;
        _GLOBAL_DISSOLUTION1 = _GLOBAL_DISSOLUTION2 = _GLOBAL_DISSOLUTION3 = false;
        enterRoom(2);
        _GLOBAL_GHOSTTIMER = 0;
        ss_stopsound(_GLOBAL_ehh);
    }

    static int32_t* terminalMarkerGlobal(int slot) {
        int32_t* const markers[TERMINAL_SLOT_COUNT] = {
            &_GLOBAL_t1,  &_GLOBAL_t2,  &_GLOBAL_t3,  &_GLOBAL_t4, &_GLOBAL_t5,
            &_GLOBAL_t6,  &_GLOBAL_t7,  &_GLOBAL_t8,  &_GLOBAL_t9, &_GLOBAL_t10,
            &_GLOBAL_t11, &_GLOBAL_t12, &_GLOBAL_t13, &_GLOBAL_t14};
        return markers[slot - 1];
    }

    // Room 2 begun anew, without a console.
    static void enterRoom(int target) {
        game->nextRoom = target;
        game->entryPosition = 0;
        if (room == target) room_restart();
        for (int i = 0; i < 8 && (room != target || __quorlsroom->instance_exists(56)); ++i)
            h->tick();
        ASSERT_EQ(room, target);
        ASSERT_FALSE(__quorlsroom->instance_exists(56));
        h->tick();
    }

    static obj_terminal* console() {
        return static_cast<obj_terminal*>(__quorlsroom->instance_nearest(0, 0, 56));
    }

    // Backspace opens a console; the wait runs out its key cooldown. One
    // console in thirty starts with its glitch timer at 0 and, unhaunted,
    // keeps it there, following every character with a random one: the
    // rows here read its plain text (the glitch has a case of its own).
    static void open() {
        h->tapKey(KEY_BACKSPACE);
        h->tick(6);
        ASSERT_NE(console(), nullptr);
        if (console()->glitchTimer == 0) console()->glitchTimer = 1;
    }

    static void type(const std::string& line) {
        for (char c : line) {
            h->tapKey(c == ' ' ? KEY_SPACE : std::toupper((unsigned char)c));
            h->tick();
        }
    }
    // The whole text typed out at once: a key that types nothing.
    static void revealAll() {
        h->tapKey(sf::Keyboard::LShift);
        h->tick(2);
    }
    static void enter(const std::string& line) {
        type(line);
        h->tapKey(KEY_ENTER);
        h->tick();
        revealAll();
    }

    // The last frame with the room's name above the console left out. The
    // name's tails (the p's of "pizzaplace") reach its tenth pixel row,
    // y = 9, which the console's first row takes when the shake lifts it a
    // pixel: the cells below them then read as no glyph. That row of the
    // name is painted the console's green; a console row there loses only
    // its glyphs' top pixel row, which is blank in every glyph.
    static harness::Screen consoleScreen() {
        harness::Screen s = harness::Screen::capture(*h);
        for (int x = 0; x < 320; ++x)
            if (s.at(x, 9) == WHITE) s.set(x, 9, GREEN);
        return s;
    }

    // The screen's rows of text, counted from the console's first line
    // (wherever the shake put it, one pixel from (10, 10) at most); blanks at
    // the right not seen. The room's name above it is left out.
    static std::vector<std::string> screenRows(std::string* problem) {
        harness::Screen s = consoleScreen();
        std::vector<harness::TextRun> lines = harness::readLines(s, {0, 9, 320, 471});
        std::vector<std::string> rows;
        if (lines.empty()) return rows;
        int ox = lines[0].x, oy = lines[0].y;
        if (ox < 9 || ox > 11 || oy > 11) *problem = "the first line is not at (10, 10)";
        for (const harness::TextRun& line : lines) {
            int dx = line.x - ox, dy = line.y - oy;
            if (dx < 0 || dx % 10 != 0 || dy % 10 != 0) {
                *problem = "a line off the console's grid at " + std::to_string(line.x) + ", " +
                           std::to_string(line.y);
                continue;
            }
            if (line.ink() != WHITE || line.paper() != GREEN)
                *problem = "colours of \"" + printable(line.text) + "\"";
            size_t row = (size_t)dy / 10;
            if (rows.size() <= row) rows.resize(row + 1);
            rows[row] = (std::string((size_t)dx / 10, ' ') + line.text).substr(0, VISIBLE_CELLS);
        }
        return rows;
    }

    // The rows shown match the text's rows, each undiscovered name any ten
    // small letters and blanks; the blinking cursor (glyph 1) may follow the
    // last row or stand alone below it, and the empty rows at the end show
    // nothing. A closing console's rows may go on (its haunting appends to
    // the text).
    static bool matches(std::vector<std::string> shown, std::vector<std::string> want,
                        bool closing) {
        while (!want.empty() && want.back().empty()) want.pop_back();
        while (!closing && !shown.empty() && (shown.back().empty() || shown.back() == G1))
            shown.pop_back();
        if (shown.size() < want.size() || (!closing && shown.size() > want.size())) return false;
        for (size_t i = 0; i < want.size(); ++i) {
            bool last = i + 1 == want.size();
            if (want[i] == "     " + RANDOM_NAME) {
                if (!randomName(shown[i])) return false;
            } else if (shown[i] != want[i] && !(last && shown[i] == want[i] + G1)) {
                return false;
            }
        }
        return true;
    }

    // The text's rows are on screen within a few frames (the cursor blinks,
    // the shake moves the text and a haunted console scatters glyphs now
    // and then; none of them changes a word).
    static void expectShown(const std::string& state, std::vector<std::string> want,
                            bool closing = false) {
        SCOPED_TRACE(state);
        std::vector<std::string> shown;
        std::string problem;
        for (int i = 0; i < 12; ++i) {
            problem.clear();
            shown = screenRows(&problem);
            if (problem.empty() && matches(shown, want, closing)) return;
            h->tick();
        }
        std::string got, expected;
        for (const std::string& row : shown) got += "  \"" + printable(row) + "\"\n";
        for (const std::string& row : want) expected += "  \"" + printable(row) + "\"\n";
        {
            std::string f;
            for (char c : state) f += isalnum((unsigned char)c) ? c : '_';
            ostest::saveScreenshot(*h, f);
        }
        std::string raw;
        for (const harness::TextRun& line : harness::readLines(*h))
            raw += "  " + std::to_string(line.x) + ", " + std::to_string(line.y) + ": \"" +
                   printable(line.text) + "\"\n";
        ADD_FAILURE() << problem << "\nshown:\n"
                      << got << "expected:\n"
                      << expected << "lines:\n"
                      << raw;
    }

    static harness::Harness* h;
};

harness::Harness* ConsoleText::h = nullptr;

// The opening text, and the room's name in white at the top left above it.
TEST_F(ConsoleText, OpeningText) {
    open();
    revealAll();
    expectShown("opened", shownRows(OPENING));
    std::vector<harness::TextRun> name = harness::findText(*h, "pizzaplace");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].x, 0);
    EXPECT_EQ(name[0].y, 0);
    EXPECT_EQ(name[0].ink(), WHITE);
}

// Esc while the opening text is still typing shows the whole of it at once:
// in that frame or the next (a shaken frame may read badly), before the
// haunting that the close starts would show it; the flashing line after it.
TEST_F(ConsoleText, EscWhileTheOpeningTypesShowsItWholeAtOnce) {
    h->tapKey(KEY_BACKSPACE);
    h->tick(2);
    ASSERT_NE(console(), nullptr);
    if (console()->glitchTimer == 0) console()->glitchTimer = 1;
    h->tapKey(KEY_ESC);
    h->tick();
    std::string problem, rows;
    bool whole = false;
    for (int frame = 0; frame < 2 && !whole; ++frame) {
        if (frame > 0) h->tick();
        problem.clear();
        const std::vector<std::string> shown = screenRows(&problem);
        whole = problem.empty() && matches(shown, closingRows(OPENING), true);
        rows.clear();
        for (const std::string& row : shown) rows += "  \"" + printable(row) + "\"\n";
    }
    EXPECT_TRUE(whole) << problem << "\n" << rows;
    expectShown("Escape while typing", closingRows(OPENING + FLASHING), true);
}

// The keys the keyboard cannot tell apart (Equal, Dash, either Alt, Menu: all
// code 0) are keys as well: one of them while the opening text is still
// typing shows the whole of it at once, and types nothing.
TEST_F(ConsoleText, ACodeZeroKeyWhileTheOpeningTypesShowsItWholeAtOnce) {
    for (sf::Keyboard::Key key :
         {sf::Keyboard::Equal, sf::Keyboard::Dash, sf::Keyboard::LAlt, sf::Keyboard::Menu}) {
        SCOPED_TRACE("key " + std::to_string(int(key)));
        enterRoom(2);
        h->tapKey(KEY_BACKSPACE);
        h->tick(6);  // the key cooldown runs out; the text has barely begun
        ASSERT_NE(console(), nullptr);
        if (console()->glitchTimer == 0) console()->glitchTimer = 1;
        h->tapKey(key);
        h->tick();
        // Typed out, it would take some hundred frames more.
        expectShown("a code 0 key while typing", shownRows(OPENING));
    }
}

// A console whose glitch timer stands at 0: every character is followed by a
// random letter or blank, and ten random glyphs are scattered over it, each
// at a pixel origin of its own.
TEST_F(ConsoleText, GlitchGlyphs) {
    const int OPENING_ROWS = 6;  // five of text, the cursor's
    open();
    console()->glitchTimer = 0;
    revealAll();
    const std::string first = "vantu vers_ II_VI";
    int scattered = 0, rowsRead = 0;
    for (int frame = 0; frame < 12; ++frame, h->tick()) {
        harness::Screen s = consoleScreen();
        std::vector<harness::TextRun> lines = harness::readLines(s, {0, 9, 320, 471});
        ASSERT_FALSE(lines.empty());
        int ox = -1, oy = -1;
        for (const harness::TextRun& line : lines)
            if (line.text.size() >= 20 && line.y <= 11)  // the first row, shaken from (10, 10)
                ox = line.x - 10 * ((line.x - 9) / 10), oy = line.y;
        if (ox < 0) continue;  // a scattered glyph over the first row's start
        harness::TextRun row = harness::readText(s, ox, oy, 30);
        bool interleaved = true;
        for (size_t i = 0; i < row.text.size(); ++i) {
            char c = row.text[i];
            if (c == harness::UNREAD) continue;  // under a scattered glyph
            if (i % 2 == 0 ? c != first[i / 2] : c != ' ' && !std::isalpha((unsigned char)c))
                interleaved = false;
        }
        EXPECT_TRUE(interleaved) << printable(row.text);
        ++rowsRead;
        for (const harness::TextRun& line : lines) {
            if ((line.x - ox) % 10 == 0 && (line.y - oy) % 10 == 0) continue;
            // One that falls on the opening's rows (and the cursor's below
            // them) mixes its pixels with theirs and can read as any glyph.
            if (line.y < oy + OPENING_ROWS * 10) continue;
            // Two scattered glyphs may share a row of cells: a line of them.
            for (char c : line.text) {
                if (c != ' ' && c != harness::UNREAD) {
                    EXPECT_TRUE(std::isalpha((unsigned char)c))
                        << line.x << ", " << line.y << " \"" << printable(line.text) << "\"";
                }
            }
            ++scattered;
        }
    }
    EXPECT_GT(rowsRead, 0);
    EXPECT_GT(scattered, 0) << "no scattered glyph in twelve frames";
}

// Each line after CLEAR: the cleared text, the echo, and the reply.
TEST_F(ConsoleText, RepliesToEachLine) {
    auto set = [](const char* word, const char* name) {
        return std::vector<std::pair<std::string, std::string>>{
            {std::string("set ") + word + " t", std::string("#") + name + "@ TRUE#"},
            {std::string("set ") + word + " f", std::string("#") + name + "@ FALSE#"}};
    };
    std::vector<std::pair<std::string, std::string>> rows = {
        {"help", "#AVAILABLE COMMANDS:#     SET#     TRAVEL#     DATA#     CLEAR#     EXIT#"},
        {"help set",
         "#SYNTAX#     SET [VARIABLE] [T\\F]##VARIABLES#     BOMBS#     WATERFALLS#     ESCALATORS#"
         "     FERRY#     MAGIC#     GHOSTS#     DOORS#     WARP#"},
        {"help travel", TRAVEL_SYNTAX + "ERR" + G2 + "#     NO TERMINALS FOUND#"},
        {"help data",
         "#SYNTAX#     DATA [SEND\\RECV] [CODE]##SEND OR RECEIVE SCIENCE DATA##TO SCIENCE DEVICE "
         "WITH DATA## ACCESS PASSCODE#"},
        {"help clear", "#TYPE CLEAR##TO CLEAR THE COMMAND BUFFER#"},
        {"help exit", "#TYPE EXIT##TO CLOSE CONNECTION TO VANTU##AND UPDATE VARIABLE STATES"},
        {"set", "#SYNTAX#     SET [VARIABLE] [T\\F]##TYPE HELP SET FOR LIST##OF VARIABLES#"},
        {"set bomb t", "#BOMBS@ TRUE#"},
        {"travel pizzaplace", "#LOCALHOST ERR" + G2 + "#     TERMINAL IN USE#"},
        {"", ERROR_REPLY},
        {"foo", ERROR_REPLY},
        {"set bombs x", ERROR_REPLY},
        {"exit now please", ERROR_REPLY},
        {"clear it all", ERROR_REPLY},
        {"travel", ERROR_REPLY},
    };
    for (auto [word, name] :
         std::vector<std::pair<const char*, const char*>>{{"bombs", "BOMBS"},
                                                          {"waterfalls", "WATERFALLS"},
                                                          {"escalators", "ESCALATORS"},
                                                          {"ferry", "FERRY"},
                                                          {"magic", "MAGIC"},
                                                          {"ghosts", "GHOSTS"},
                                                          {"doors", "DOORS"},
                                                          {"warp", "WARP"}})
        for (const auto& row : set(word, name)) rows.push_back(row);

    bool switches[8];
    for (int i = 0; i < 8; ++i) switches[i] = *WORLD_SWITCHES[i].on;
    open();
    for (const auto& [line, reply] : rows) {
        enter("clear");
        expectShown("clear", shownRows(CLEARED));
        enter(line);
        expectShown("\"" + line + "\"", shownRows(CLEARED + "#" + line + "#" + reply));
    }
    for (int i = 0; i < 8; ++i) *WORLD_SWITCHES[i].on = switches[i];
}

// Past 45 line breaks the text gives way to the banner, whole at once; the
// opening's 5 and 8 for each empty line pass it at the sixth.
TEST_F(ConsoleText, TheBannerReplacesATextPastTheLineLimit) {
    open();
    revealAll();
    for (int i = 0; i < 5; ++i) enter("");
    expectShown("five empty lines", shownRows(OPENING + [] {
                    std::string lines;
                    for (int i = 0; i < 5; ++i) lines += "##" + ERROR_REPLY;
                    return lines;
                }()));
    h->tapKey(KEY_ENTER);
    h->tick(2);
    expectShown("the sixth", shownRows(BANNER));
}

// HELP TRAVEL with the first terminal discovered: its name, and thirteen
// rows of random small letters for the others.
TEST_F(ConsoleText, TerminalListWithOneTerminalDiscovered) {
    *terminalMarkerGlobal(1) = terminalMarker(1);
    open();
    // One name in about a thousand comes out all blanks; as the last row it
    // would look like no row at all. Such a name is given letters.
    for (std::string& name : console()->terminalNames)
        if (name.find_first_not_of(' ') == std::string::npos) name = "qqqqqqqqqq";
    enter("clear");
    enter("help travel");
    std::string list = TRAVEL_SYNTAX + "PIZZAPLACE";
    for (int slot = 2; slot <= 14; ++slot) list += "#     " + RANDOM_NAME;
    list += "#";
    std::vector<std::string> want = shownRows(CLEARED + "#help travel#" + list);
    expectShown("help travel", want);
}

// The replies of the lines that close the console, read before it closes.
TEST_F(ConsoleText, RepliesOfTheLinesThatClose) {
    struct Row {
        const char* line;
        int dissolution;  // the ghost loop's counter before the line
        std::string reply;
    };
    const Row rows[] = {
        {"exit", 0, FLASHING},
        {"travel outergates", 0, "#" + G2 + " !!OVERRIDE PEMLOSTIRAKBUNDEFC!! " + G2},
        {"travel hazbrulqeltodwamsy", 0,
         "#" + G2 + " !!GHOST LOOP INIT!! " + G2 + "#" + G2 + " I OF III " + G2 +
             "# ARE YOU CERTAIN " + G2 + G2 + G2 + "#"},
        {"travel gorvabelyq", 1,
         "#" + G2 + " !!GHOST LOOP CONT!! " + G2 + "#" + G2 + " II OF III " + G2 +
             "# ARE YOU VERY CERTAIN " + G2 + G2 + G2 + "#"},
        {"travel hekwaritoz", 2,
         "#" + G2 + " !!TERMINAL WORLDS DISSOLUTION!! " + G2 + "#" + G2 + " III OF III " + G2 +
             "# GOOD BYE " + G2 + G2 + G2 + "#"},
        {"data send 1234", 0, "#     WAITING FOR HANDSHAKE#"},
    };
    const int32_t storyBefore = _GLOBAL_PIZZASLEFT;
    const bool burritos = BURRITO_GALAXY;
    for (const Row& row : rows) {
        enterRoom(2);
        _GLOBAL_GHOSTTIMER = 0;
        _GLOBAL_DISSOLUTION = row.dissolution;
        open();
        enter("clear");
        enter(row.line);
        const bool transfer = std::string(row.line).rfind("data", 0) == 0;
        if (transfer) h->tick(60);  // no key shows a transfer's lines at once
        expectShown(row.line, closingRows(CLEARED + "#" + row.line + "#" + row.reply), !transfer);
        if (transfer) {
            // Escape ends the transfer and closes the console.
            h->tapKey(KEY_ESC);
            h->tick();
            expectShown("Escape",
                        closingRows(CLEARED + "#" + row.line + "#" + row.reply + FLASHING), true);
        }
    }
    _GLOBAL_PIZZASLEFT = storyBefore;
    BURRITO_GALAXY = burritos;
    _GLOBAL_DISSOLUTION = 0;
    _GLOBAL_DISSOLUTION1 = _GLOBAL_DISSOLUTION2 = _GLOBAL_DISSOLUTION3 = false;
    _GLOBAL_GHOSTTERMINAL = false;
    enterRoom(2);
}

}  // namespace
