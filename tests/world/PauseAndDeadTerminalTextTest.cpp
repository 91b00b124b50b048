// The pause screen and the dead terminal as the player reads them, from the
// frame against the quoted texts. The pause: its two framed lines, each at
// its own origin on the black, while paused and not before or after. The
// dead terminal: its start text, the notice after a line and the error
// after Esc, in the letters font, which leaves digits, stops, blanks and
// the framing glyphs as empty cells. The dead terminal needs a game started
// at the story's end, so it runs in a process of its own.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "SavedState.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/Scenario.h"
#include "harness/ScreenReader.h"
#include "scQuorlsRoom.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFFu, BLACK = 0xFF000000u;

std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += c >= 32 && c < 127 ? std::string(1, (char)c) : std::string(hex);
    }
    return out;
}

struct Line {
    int x, y;
    std::string text;
};

std::string describe(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& l : lines)
        out += "  (" + std::to_string(l.x) + ", " + std::to_string(l.y) + ") \"" +
               printable(l.text) + "\"\n";
    return out;
}

// Into the world the way the launcher's INIT does it.
void enterTheWorld(harness::Harness& h) {
    h.launch();
    h.tick(6);
    VANTUINSTANCE->worldActive = 1;
    VANTUINSTANCE->firstWorldEntry = 0;
    game->resume = 1;
    SCENE_IS_GAME = true;
}

// The pause, each row a state and every line the screen shows in it.
TEST(PauseText, TheTwoLinesWhilePausedAndNotOtherwise) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    enterTheWorld(h);
    for (int i = 0; i < 6 && room != 2; ++i) h.tick();
    ASSERT_EQ(room, 2);
    h.tick(3);
    _GLOBAL_GHOSTTIMER = 0;
    const std::vector<Line> paused = {{55, 240, "\x02\x02PRESS ESC TO QUIT\x02\x02"},
                                      {40, 260, "\x01\x01OR ANY KEY TO RESUME\x01\x01"}};
    struct Row {
        const char* state;
        int key;  // pressed and released before the row's frame, or 0
        bool shown;
    };
    const Row rows[] = {
        {"running", 0, false},
        {"Esc: paused", KEY_ESC, true},
        {"a frame later", 0, true},
        {"A: resumed", KEY_A, false},
        {"Esc again: paused", KEY_ESC, true},
        {"Space: resumed", KEY_SPACE, false},
    };
    for (const Row& row : rows) {
        if (row.key) h.pressKey(row.key);  // held through the tick: a logical input
        h.tick();
        if (row.key) h.releaseKey(row.key);
        h.tick();
        harness::Screen s = harness::Screen::capture(h);
        std::vector<Line> read;
        for (const harness::TextRun& run : harness::readLines(s)) {
            if (run.text.find("PRESS") == std::string::npos &&
                run.text.find("RESUME") == std::string::npos && !row.shown)
                continue;  // the room and its name, while it runs
            read.push_back({run.x, run.y, run.text});
            if (row.shown) {
                EXPECT_EQ(run.ink(), WHITE) << printable(run.text);
                EXPECT_EQ(run.paper(), BLACK) << printable(run.text);
            }
        }
        std::vector<Line> want = row.shown ? paused : std::vector<Line>{};
        bool same = read.size() == want.size();
        for (size_t i = 0; same && i < read.size(); ++i)
            same = read[i].x == want[i].x && read[i].y == want[i].y && read[i].text == want[i].text;
        EXPECT_TRUE(same) << row.state << "\nread:\n"
                          << describe(read) << "expected:\n"
                          << describe(want);
        if (!row.shown) continue;
        // The black covers the whole frame, its edges too: outside the two
        // lines' cells no pixel of the room shows.
        int lit = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                bool inLine = false;
                for (const Line& l : paused)
                    inLine |= x >= l.x && x < l.x + 10 * (int)l.text.size() && y >= l.y &&
                              y < l.y + 10;
                if (inLine || s.at(x, y) == BLACK) continue;
                if (lit++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(lit, 0) << row.state << ": the first at (" << firstX << ", " << firstY << ")";
    }
}

// ---- the dead terminal, in a process of its own ------------------------

// The text's rows as the letters font shows them: only the codes 61 to 126
// have glyphs (":" is the at sign), every other byte an empty cell; the
// blanks at the right are not seen.
std::vector<std::string> fontRows(const std::string& text) {
    std::vector<std::string> rows(1);
    for (char c : harness::asDrawn(text)) {
        unsigned char b = (unsigned char)c;
        if (c == '#')
            rows.emplace_back();
        else
            rows.back() += b >= 61 && b <= 126 ? c : ' ';
    }
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// The rows the screen shows below the room's name, from the console's
// origin (10, 10), or an empty list when a line stands elsewhere.
std::vector<std::string> screenRows(harness::Harness& h, std::string* problem) {
    harness::Screen s = harness::Screen::capture(h);
    std::vector<std::string> rows;
    for (const harness::TextRun& line :
         harness::readLines(s, {0, 10, 320, 470}, harness::Sheet::Font)) {
        if ((line.x - 10) % 10 != 0 || (line.y - 10) % 10 != 0) {
            *problem += "a line off the grid: " + printable(line.text) + "\n";
            continue;
        }
        if (line.ink() != WHITE || line.paper() != BLACK)
            *problem += "colours of " + printable(line.text) + "\n";
        size_t row = (size_t)(line.y - 10) / 10;
        if (rows.size() <= row) rows.resize(row + 1);
        rows[row] = std::string((size_t)(line.x - 10) / 10, ' ') + line.text;
    }
    return rows;
}

void requireRows(harness::Harness& h, const char* state, const std::vector<std::string>& want) {
    std::string problem;
    std::vector<std::string> shown = screenRows(h, &problem);
    if (problem.empty() && shown == want) return;
    std::string got, expected;
    for (const std::string& row : shown) got += "  \"" + printable(row) + "\"\n";
    for (const std::string& row : want) expected += "  \"" + printable(row) + "\"\n";
    dprintf(scenario::realError, "%s: %sshown:\n%sexpected:\n%s", state, problem.c_str(),
            got.c_str(), expected.c_str());
    _exit(1);
}

void type(harness::Harness& h, const std::string& line) {
    for (char c : line) {
        h.tapKey(c == ' ' ? KEY_SPACE : std::toupper((unsigned char)c));
        h.tick();
    }
}

void deadTerminalRows() {
    scenario::keepRealError();
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.writeFile("readme.ini", std::string("[numbers]\r\n") + PROGRESS_KEYS[4] + " = " +
                                  std::to_string(MARKER_STORY_END) + "\r\n");
    enterTheWorld(h);
    for (int i = 0; i < 6 && room != 78; ++i) h.tick();
    REQUIRE(room == 78);
    const std::string start = "vantu vers. II.VI##_X_X_X_VMMMCMXI bytes free##ready#";
    const std::string notice =
        "#.RR\x02 VANTU DETECTS#\x02\x02TERMINAL WORLDS DISSOLUTION\x02\x02#REPAIR INI AND TRY "
        "AGAIN#";
    const std::string error = "#ERR\x02\x02\x02#SHARECART NOT FOUND!!";

    h.tick(6);                       // the key cooldown
    h.tapKey(sf::Keyboard::LShift);  // shows the text at once
    h.tick(2);
    requireRows(h, "the start text", fontRows(start));

    type(h, "hello there");
    h.tapKey(KEY_ENTER);
    h.tick();
    h.tapKey(sf::Keyboard::LShift);
    h.tick(2);
    requireRows(h, "a line and the notice", fontRows(start + "#hello there#" + notice));

    // Esc with a line half typed: the line stays after the error, behind the
    // glyph 1 that trails the last character shown.
    type(h, "bye");
    h.tapKey(KEY_ESC);
    h.tick(59);  // the error types out; the program ends in the next step
    requireRows(h, "Esc and the error",
                fontRows(start + "#hello there#" + notice + error + "\x01" + "bye"));
    dprintf(scenario::realError, "dead terminal read\n");
    h.tick(5);  // the program ends in these
    dprintf(scenario::realError, "still running after Esc\n");
    _exit(2);
}

TEST(DeadTerminalTextDeathTest, StartTextNoticeAndError) {
    scenario::expectCleanExit(deadTerminalRows, "dead terminal read");
}

}  // namespace
