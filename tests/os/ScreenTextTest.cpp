// Every text the operating system shows, read from the frame as drawn and
// compared with the words the design quotes: the desktop's buttons and
// arrows, the title bar, the force-quit question and its answers, the
// notifications, the launcher's menu, PARAMETERS and TRAVEL, the jukebox,
// the sharing keypad and log, and the art app. One table a screen, each row
// a state and the phrases it shows (cell, words, palette colours). Each case
// starts from the idle desktop and leaves it so. The INIT listing, which
// enters the world, is in InitListingTextTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "harness/OsTestSupport.h"
#include "harness/ScreenReader.h"
#include "os/ScreenPhrases.h"

namespace {

using ostest::ANY;
using ostest::Phrase;
using ostest::tapCell;

const std::string DESKTOP_TITLE = "VANTU III.I";

// The ten rows of a large digit, transcribed from the digit font's table:
// the columns (0 to 9) that hold the digit's own character in rows 1 to 9.
std::string digitRow(int digit, int row) {
    static const char* const COLUMNS[10][9] = {
        {"3-6", "2,6-7", "2,5,7", "2,5,7", "2,4,7", "2,4,7", "2,4,7", "2-3,7", "3-6"},
        {"5", "3-5", "5", "5", "5", "5", "5", "5", "2-7"},
        {"3-7", "2,7", "2,7", "6-7", "4-5", "2-3", "2", "2", "2-7"},
        {"2-6", "7", "7", "7", "4-7", "7", "7", "7", "2-6"},
        {"6", "2,6", "2,6", "2,6", "2-7", "6", "6", "6", "6"},
        {"2-7", "2", "2", "2", "2-6", "7", "7", "6", "2-5"},
        {"3-7", "2", "2", "2", "2-6", "2,7", "2,7", "2,7", "2-7"},
        {"2-7", "7", "6", "6", "5", "5", "4", "4", "4"},
        {"3-6", "2,7", "2,7", "3-6", "2,7", "2,7", "2,7", "2,7", "3-6"},
        {"2-7", "2,7", "2,7", "2,7", "3-7", "7", "7", "7", "3-6"},
    };
    std::string text(10, ' ');
    if (row == 0) return text;
    std::string spec = COLUMNS[digit][row - 1];
    size_t at = 0;
    while (at < spec.size()) {
        size_t comma = spec.find(',', at);
        std::string part =
            spec.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        size_t dash = part.find('-');
        int first = std::stoi(part),
            last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int c = first; c <= last; ++c) text[c] = char('0' + digit);
        at = comma == std::string::npos ? spec.size() : comma + 1;
    }
    return text;
}

class ScreenText : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->writeFile("VANTU/QUORLS.VANTU", "-- the launcher\n");
        ostest::launchToIdleDesktop(*h);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
        ASSERT_EQ(VANTUINSTANCE->inputLock, 0);
        VANTUINSTANCE->desktopPage = 0;
        h->tick();
    }
    void TearDown() override {
        for (const char* name : {"a.vantu", "b.vantu", "c.vantu", "broken.vantu", "fails.vantu"})
            std::filesystem::remove(h->gameFolder() + "/VANTU/" + name);
        if (VANTUINSTANCE->currentApp) {
            VANTUINSTANCE->dialogState = DIALOG_NONE;
            VANTUINSTANCE->currentApp->_EXIT();
            h->tick();
        }
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
    }

    static void launch(const std::string& name) {
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, name)) << name;
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
        h->tick();
    }
    static void tapTitleBar() {
        h->click(160, 15);
        h->tick();
        h->moveMouse(0, 0);
        h->tick();
    }

    // The whole app area's phrases, and the title bar, against a row.
    static void expectScreen(const std::string& state, const std::string& title,
                             const std::vector<Phrase>& expected, int r0 = 0, int r1 = 45,
                             int c0 = 0, int c1 = 32) {
        SCOPED_TRACE(state);
        harness::TextRun bar = ostest::titleRead(*h);
        EXPECT_EQ(bar.text, ostest::titleBar(title));
        EXPECT_EQ(ostest::paletteIndex(bar.ink()), 0) << "the title's colour";
        EXPECT_EQ(ostest::paletteIndex(bar.paper()), 11) << "the bar's colour";
        EXPECT_EQ(ostest::phrases(*h, c0, r0, c1, r1), expected);
    }

    static harness::Harness* h;
};

harness::Harness* ScreenText::h = nullptr;

// The desktop's buttons: labels two cells into the face, white on the
// desktop's blue; seven entries page by fives with the arrows.
TEST_F(ScreenText, DesktopButtonsAndArrows) {
    struct Row {
        const char* state;
        std::function<void()> reach;
        std::vector<Phrase> shown;
    };
    const std::vector<Row> rows = {
        {"four entries",
         [] {},
         {{4, 4, "ART.VANTU", 15, 9},
          {4, 11, "JUKEBOX.VANTU", 15, 9},
          {4, 18, "QUORLS.VANTU", 15, 9},
          {4, 25, "SHARING.VANTU", 15, 9}}},
        {"seven entries, page 0",
         [] {
             for (const char* name : {"a.vantu", "b.vantu", "c.vantu"})
                 h->writeFile(std::string("VANTU/") + name, "");
             VANTUINSTANCE->refreshApplicationList();
             h->tick();
         },
         {{4, 4, "a.vantu", 15, 9},
          {4, 11, "ART.VANTU", 15, 9},
          {4, 18, "b.vantu", 15, 9},
          {4, 25, "c.vantu", 15, 9},
          {4, 32, "JUKEBOX.VANTU", 15, 9},
          {27, 39, "\x1A", 15, 6}}},
        {"seven entries, page 1",
         [] { tapCell(*h, 27, 39); },
         {{4, 4, "QUORLS.VANTU", 15, 9}, {4, 11, "SHARING.VANTU", 15, 9}, {4, 39, "\x1B", 15, 6}}},
    };
    for (const Row& row : rows) {
        row.reach();
        h->tick();
        expectScreen(row.state, DESKTOP_TITLE, row.shown);
    }
}

// The force-quit question over the art app, its two answers, and the
// screens each answer leads to.
TEST_F(ScreenText, ForceQuitQuestionAndItsAnswers) {
    launch("ART.VANTU");
    const std::vector<Phrase> question = {{6, 14, "SYSTEM NOTIFICATION", 15, 7},
                                          {6, 18, "FORCE QUIT PROGRAM?", 15, 7},
                                          {8, 23, "YES", 15, 6},
                                          {21, 23, "NO", 15, 6}};
    const std::vector<Phrase> art = {{1, 1, "FALSE HOPES", 0, 15}};
    tapTitleBar();
    expectScreen("the title bar tapped", DESKTOP_TITLE, question, 12, 29, 4, 28);
    tapCell(*h, 22, 23);  // NO
    h->tick();
    expectScreen("NO", DESKTOP_TITLE, art);
    tapTitleBar();
    expectScreen("asked again", DESKTOP_TITLE, question, 12, 29, 4, 28);
    tapCell(*h, 9, 23);  // YES
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    expectScreen("YES", DESKTOP_TITLE,
                 {{4, 4, "ART.VANTU", 15, 9},
                  {4, 11, "JUKEBOX.VANTU", 15, 9},
                  {4, 18, "QUORLS.VANTU", 15, 9},
                  {4, 25, "SHARING.VANTU", 15, 9}});
}

// The system notification of a script that fails: a call that fails, and a
// file the script engine cannot load (its line 12).
TEST_F(ScreenText, Notifications) {
    struct Row {
        const char* file;
        const char* source;
        std::vector<Phrase> shown;
    };
    const std::vector<Row> rows = {
        {"fails.vantu",
         "function open() end\nfunction run() error('x') end\nfunction close() end\n",
         {{6, 7, "SYSTEM NOTIFICATION", 15, 7},
          {6, 11, "ERROR ATTEMPTING TO", 15, 7},
          {6, 12, "CALL FUNCTION NAMED:", 15, 7},
          {6, 14, "run", 15, 7},
          {6, 16, "UNABLE TO CONTINUE", 15, 7},
          {6, 17, "EXECUTION OF PROGRAM", 15, 7},
          {15, 22, "OK", 15, 6}}},
        // The lines after the number are the script engine's own message.
        {"broken.vantu",
         "\n\n\n\n\n\n\n\n\n\n\nx = = 1\n",
         {{6, 7, "SYSTEM NOTIFICATION", 15, 7},
          {6, 11, "SYNTAX ERROR AT LINE", 15, 7},
          {6, 12, "12:", 15, 7},
          {6, 14, "unexpected symbol ne", 15, 7},
          {6, 15, "ar '='", 15, 7},
          {15, 22, "OK", 15, 6}}},
    };
    for (const Row& row : rows) {
        h->writeFile(std::string("VANTU/") + row.file, row.source);
        launch(row.file);
        h->tick();
        expectScreen(row.file, DESKTOP_TITLE, row.shown, 5, 28, 4, 28);
        tapCell(*h, 16, 22);  // OK
        h->tick();
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr) << row.file;
    }
}

// The launcher: its menu, the parameter screen with each switch's box and
// the highlighted one, and the travel screen's header and buttons.
TEST_F(ScreenText, LauncherMenuParametersAndTravel) {
    launch("QUORLS.VANTU");
    const std::vector<Phrase> menu = {{4, 4, "INIT", 15, 10},
                                      {4, 11, "PARAMETERS", 15, 10},
                                      {4, 18, "TRAVEL", 15, 10},
                                      {4, 25, "EXIT", 15, 10}};
    auto parameters = [](const char* boxes) {
        const char* labels[8] = {"BOMBS", "WATERFALLS", "ESCALATORS", "FERRY",
                                 "MAGIC", "GHOSTS",     "DOORS",      "WARP"};
        std::vector<Phrase> shown;
        for (int i = 0; i < 8; ++i)
            shown.push_back(
                {1, 1 + 2 * i, std::string(boxes[i] == 'X' ? "[X]" : "[ ]") + labels[i]});
        for (const Phrase& p : std::vector<Phrase>{{4, 32, "\x1E", 15, 6},
                                                   {13, 32, "TOGGLE", 15, 6},
                                                   {27, 32, "\x1F", 15, 6},
                                                   {8, 39, "\x10 EXIT PARAMETERS", 15, 6}})
            shown.push_back(p);
        return shown;
    };
    // The highlighted switch's label is in the button colours, the others in
    // the text colours, and every box in the text colours.
    auto expectHighlight = [](int cursor) {
        const int lengths[8] = {5, 10, 10, 5, 5, 6, 5, 4};
        for (int i = 0; i < 8; ++i) {
            harness::TextRun label = harness::readCells(*h, 4, 1 + 2 * i, lengths[i]);
            harness::TextRun box = harness::readCells(*h, 1, 1 + 2 * i, 3);
            EXPECT_EQ(ostest::paletteIndex(label.ink()), i == cursor ? 15 : 0) << i;
            EXPECT_EQ(ostest::paletteIndex(label.paper()), i == cursor ? 10 : 15) << i;
            EXPECT_EQ(ostest::paletteIndex(box.ink()), 0) << i;
            EXPECT_EQ(ostest::paletteIndex(box.paper()), 15) << i;
        }
    };
    struct Row {
        const char* state;
        std::function<void()> reach;
        std::string title;
        std::vector<Phrase> shown;
        int cursor;  // the highlighted switch on the parameter screen, or -1
    };
    const std::vector<Row> rows = {
        {"menu on first launch", [] {}, DESKTOP_TITLE, menu, -1},
        {"PARAMETERS", [] { tapCell(*h, 10, 11); }, "PARAMETERS", parameters(" X    X "), 0},
        {"cursor down", [] { tapCell(*h, 27, 32); }, "PARAMETERS", parameters(" X    X "), 1},
        {"TOGGLE", [] { tapCell(*h, 15, 32); }, "PARAMETERS", parameters("      X "), 1},
        {"TOGGLE again", [] { tapCell(*h, 15, 32); }, "PARAMETERS", parameters(" X    X "), 1},
        {"cursor up twice", [] { tapCell(*h, 4, 32), h->tick(), tapCell(*h, 4, 32); }, "PARAMETERS",
         parameters(" X    X "), 7},
        {"EXIT PARAMETERS", [] { tapCell(*h, 15, 39); }, "QUORLSSS", menu, -1},
        {"TRAVEL",
         [] { tapCell(*h, 10, 18); },
         "TRAVEL",
         {{4, 33, "\x10", 15, 10},
          {11, 33, "* COMMIT", 15, 6},
          {26, 33, "\x11", 15, 10},
          {12, 40, "\x10 ABORT", 15, 1}},
         -1},
        {"ABORT", [] { tapCell(*h, 15, 40); }, "QUORLSSS", menu, -1},
    };
    for (const Row& row : rows) {
        row.reach();
        h->tick();
        if (std::string(row.state) == "TRAVEL") {
            // The header over the map: the one discovered terminal's name.
            EXPECT_EQ(harness::readCells(*h, 0, 0, 12).text, "************");
            EXPECT_EQ(harness::readCells(*h, 0, 1, 12).text, "*PIZZAPLACE*");
            EXPECT_EQ(harness::readCells(*h, 0, 2, 12).text, "************");
            EXPECT_EQ(ostest::paletteIndex(harness::readCells(*h, 0, 1, 12).ink()), 15);
            EXPECT_EQ(ostest::paletteIndex(harness::readCells(*h, 0, 1, 12).paper()), 0);
            expectScreen(row.state, row.title, row.shown, 30, 45);
        } else {
            expectScreen(row.state, row.title, row.shown);
        }
        if (row.cursor >= 0) expectHighlight(row.cursor);
    }
    tapCell(*h, 10, 25);  // EXIT
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

// The jukebox: the sound's number in large digits, its name and frequency
// centred on the dark panel, and the buttons.
TEST_F(ScreenText, Jukebox) {
    launch("JUKEBOX.VANTU");
    const std::vector<Phrase> buttons = {
        {6, 19, "PLAY", 15, 10},  {21, 19, "STOP", 15, 10},   {8, 26, "\x1B", 15, 10},
        {23, 26, "\x1A", 15, 10}, {6, 33, "\x1B 10", 15, 10}, {21, 33, "10 \x1A", 15, 10},
        {4, 40, "-", 15, 10},     {14, 40, "RESET", 15, 10},  {27, 40, "+", 15, 10},
    };
    struct Row {
        const char* state;
        std::function<void()> reach;
        int number;
        std::string name, frequency;
    };
    const std::vector<Row> rows = {
        {"sound 0", [] {}, 0, "thwip", "44100 Hz"},
        {"right arrow", [] { tapCell(*h, 20, 26); }, 1, "drdrdt", "44100 Hz"},
        {"left arrow twice", [] { tapCell(*h, 5, 26), h->tick(), tapCell(*h, 5, 26); }, 72, "yum",
         "44100 Hz"},
        {"ten right", [] { tapCell(*h, 20, 33); }, 9, "uhuh", "44100 Hz"},
        {"ten left", [] { tapCell(*h, 5, 33); }, 72, "yum", "44100 Hz"},
        {"+", [] { tapCell(*h, 27, 40); }, 72, "yum", "49000 Hz"},
        {"RESET", [] { tapCell(*h, 15, 40); }, 72, "yum", "44100 Hz"},
        // The bank keeps the pitch 0.9 in single precision and reads it back
        // times 44100 in single precision too: 39690, not 39689.99...
        {"-", [] { tapCell(*h, 4, 40); }, 72, "yum", "39690 Hz"},
    };
    for (const Row& row : rows) {
        row.reach();
        h->tick();
        SCOPED_TRACE(row.state);
        std::vector<Phrase> shown = {
            {16 - (int)row.name.size() / 2, 12, row.name, 14, 0},
            {16 - (int)row.frequency.size() / 2, 14, row.frequency, 14, 0}};
        shown.insert(shown.end(), buttons.begin(), buttons.end());
        expectScreen(row.state, DESKTOP_TITLE, shown, 11, 45);
        for (int k = 0; k < 10; ++k) {
            harness::TextRun tens = harness::readCells(*h, 7, 1 + k, 10);
            harness::TextRun ones = harness::readCells(*h, 15, 1 + k, 10);
            EXPECT_EQ(tens.text, digitRow(row.number / 10, k)) << "row " << k;
            EXPECT_EQ(ones.text, digitRow(row.number % 10, k)) << "row " << k;
            if (k > 0) {
                EXPECT_EQ(ostest::paletteIndex(ones.ink()), 14);
            }
            EXPECT_EQ(ostest::paletteIndex(ones.paper()), 0);
        }
    }
    tapTitleBar();
    tapCell(*h, 9, 23);  // YES
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

// The sharing app: the keypad and the code in large digits while idle, then
// the status log typed one character every second frame after SEND.
TEST_F(ScreenText, SharingKeypadAndLog) {
    launch("SHARING.VANTU");
    const std::string stars(32, '*');
    const std::vector<Phrase> keypad = {
        {3, 21, "1", 15, 6},  {9, 21, "2", 15, 6},  {15, 21, "3", 15, 6},    {21, 21, "4", 15, 6},
        {27, 21, "5", 15, 6}, {3, 27, "6", 15, 6},  {9, 27, "7", 15, 6},     {15, 27, "8", 15, 6},
        {21, 27, "9", 15, 6}, {27, 27, "0", 15, 6}, {15, 33, "\x0F", 15, 6},
    };
    const std::vector<Phrase> buttonsIdle = {
        {4, 40, "SEND", 15, 6}, {14, 40, "RECV", 15, 6}, {24, 40, "EXIT", 15, 6}};
    // The code's rows: four digits drawn at columns -1, 7, 15 and 23, each
    // ten wide over the one before.
    auto codeRow = [](const std::string& code, int k) {
        std::string row(33, ' ');
        for (size_t i = 0; i < code.size(); ++i) {
            std::string digit = digitRow(code[i] - '0', k);
            for (int c = 0; c < 10; ++c)
                if (8 * (int)i - 1 + c >= 0) row[8 * i - 1 + c] = digit[c];
        }
        return row.substr(0, 32);
    };
    auto expectIdle = [&](const char* state, const std::string& code) {
        SCOPED_TRACE(state);
        std::vector<Phrase> shown = keypad;
        shown.insert(shown.end(), buttonsIdle.begin(), buttonsIdle.end());
        expectScreen(state, "SHARING", shown, 18, 45);
        for (int row : {1, 2, 3, 15, 16, 17}) {
            EXPECT_EQ(harness::readCells(*h, 0, row, 32).text, stars) << row;
            EXPECT_EQ(ostest::paletteIndex(harness::readCells(*h, 0, row, 32).ink()), 14);
        }
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(harness::readCells(*h, 0, 4 + k, 32).text, codeRow(code, k)) << "row " << k;
    };
    expectIdle("opened", "");
    for (int col : {3, 9, 15, 21, 27}) tapCell(*h, col, 21);  // 1 2 3 4 5
    h->tick();
    expectIdle("1 2 3 4 5 typed", "2345");

    tapCell(*h, 6, 40);  // SEND
    struct Row {
        int frames;  // after the SEND frame
        std::vector<Phrase> log;
    };
    const std::vector<Row> rows = {
        {9, {{2, 2, "APPL", 14, 0}}},
        {106,
         {{2, 2, "APPLICATION INITALIZED...", 14, 0}, {2, 4, "SCIENCE HAND EXTENDED...", 14, 0}}},
    };
    int ticked = 0;
    for (const Row& row : rows) {
        h->tick(row.frames - ticked);
        ticked = row.frames;
        std::vector<Phrase> shown = row.log;
        for (const Phrase& p : std::vector<Phrase>{
                 {4, 40, "SEND", 15, 11}, {14, 40, "RECV", 15, 11}, {24, 40, "EXIT", 15, 6}})
            shown.push_back(p);
        expectScreen("log after " + std::to_string(row.frames) + " frames", "SHARING", shown);
    }
    tapCell(*h, 26, 40);  // EXIT
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

TEST_F(ScreenText, Art) {
    launch("ART.VANTU");
    expectScreen("art", DESKTOP_TITLE, {{1, 1, "FALSE HOPES", 0, 15}});
}

}  // namespace
