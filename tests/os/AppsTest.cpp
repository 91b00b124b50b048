// The built-in apps and the script-app host as a player sees them, cell by
// cell of the app area: the art app, script apps (a byte-order mark, a '#'
// first line, number errors, the chunk's own cost, the notification's
// leftovers, the sound frequencies and the title bar around an app), the
// launcher's menu after a refused force quit, its parameter screen and its
// travel screen (the first frame's map rows, the header, the buttons, the
// list of every slot, the arrows, the slot the room about to be entered
// marks, the map glyph of every kind read from fixture rooms, the map's
// frames drawn as it drifts and at rest between) and COMMIT
// into a room other than the start room. One program per process: the
// tests run in order.
#include <gtest/gtest.h>
#include <lua5.2/lua.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "Orvex-Renderer.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "RoomNames.h"
#include "SoundIdsCracks.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTUAPP_QUORLS.h"
#include "VANTU_ScriptMemory.h"
#include "harness/MakeTempFolder.h"
#include "harness/OnlyCase.h"
#include "harness/OsTestSupport.h"
#include "harness/ProgressFile.h"
#include "harness/SoundCalls.h"
#include "harness/SoundCounts.h"

namespace fs = std::filesystem;

namespace {

using ostest::cellColours;
using ostest::tapCell;

// The title bar's text with its pad glyphs as '-', for messages.
std::string shown(std::string text) {
    for (char& c : text)
        if ((unsigned char)c >= 0x80) c = '-';
    return text;
}

struct Cell {
    int col, row;
    const char* colours;
    const char* what;
};

void expectCells(const harness::Harness& h, const std::vector<Cell>& cells) {
    for (const Cell& c : cells)
        EXPECT_EQ(cellColours(h, c.col, c.row), c.colours)
            << c.what << " at (" << c.col << ", " << c.row << ")";
}

// Room-file records: kind, x, y, little-endian 16-bit each. A link to the
// build's room there is removed first, never written through.
void writeRoom(const std::string& path, const std::vector<std::vector<int>>& records) {
    fs::remove(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::vector<int>& r : records)
        for (int value : r) {
            out.put((char)(value & 0xFF));
            out.put((char)((value >> 8) & 0xFF));
        }
}

int* const MARKERS[14] = {&_GLOBAL_t1,  &_GLOBAL_t2,  &_GLOBAL_t3,  &_GLOBAL_t4, &_GLOBAL_t5,
                          &_GLOBAL_t6,  &_GLOBAL_t7,  &_GLOBAL_t8,  &_GLOBAL_t9, &_GLOBAL_t10,
                          &_GLOBAL_t11, &_GLOBAL_t12, &_GLOBAL_t13, &_GLOBAL_t14};
const std::vector<std::string> SLOT_NAMES = {
    "PIZZAPLACE", "OUTERGATES", "LOWERPOOLS", "WATERHOUSE", "TESTCHAMBR",
    "VOIDPORTAL", "SLIMESHORE", "NEWSGROTTO", "SLIMEBASIN", "SLIMECRYPT",
    "SLIMETUNNL", "UPPERPOOLS", "ESKERHOUSE", "ECHOCHAMBR"};
const std::vector<uint32_t> SLOT_ROOMS = {2, 20, 22, 24, 27, 28, 31, 32, 34, 36, 37, 40, 43, 45};

// Each slot discovered or not, by its own discovered value.
void discover(const std::vector<int>& slots) {
    for (int k = 0; k < 14; ++k) *MARKERS[k] = 0;
    for (int slot : slots) *MARKERS[slot - 1] = progressfile::terminalMarker(slot);
}

const char* const IDLE_APP = "function open() end\nfunction run() end\nfunction close() end\n";

class OsApps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ostest::keepHeapWarm(200);  // the apps below make up to 72 MB a frame
        // The build's graphics and sounds and its rooms, but for the two
        // rooms the travel tests map, which are fixtures of their own.
        resources = harness::makeTempFolder("os-apps");
        ASSERT_NE(resources, "");
        for (const char* folder : {"GRAPHICS", "SOUNDS"})
            fs::create_directory_symlink(std::string(QUORLS_RESOURCES_DIR) + "/" + folder,
                                         resources + "/" + folder);
        fs::create_directory(resources + "/ROOMS");
        for (const fs::directory_entry& e :
             fs::directory_iterator(std::string(QUORLS_RESOURCES_DIR) + "/ROOMS"))
            fs::create_symlink(e.path(), resources + "/ROOMS/" + e.path().filename().string());
        harness::Options options;
        options.resourcesDir = resources;
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        h->writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
        h->launch();
        // The rooms are named now.
        for (unsigned fixture : {36u, 45u}) {
            ASSERT_TRUE(fs::is_symlink(roomFile(fixture))) << roomFile(fixture);
            fs::remove(roomFile(fixture));
        }
        // The shell's black first frame, then the loading scene's two.
        h->tick(3);
        for (int y = 0; y < h->frameHeight(); ++y)
            for (int x = 0; x < h->frameWidth(); ++x) loadingFrame.push_back(h->pixel(x, y));
        h->tick(5);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
        fs::remove_all(resources);
    }
    static std::string roomFile(unsigned index) {
        return resources + "/ROOMS/" + room_get_name(index) + ".quorlsroom";
    }
    static void launch(const std::string& name) {
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, name)) << name;
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    }
    static void launchScript(const std::string& name, const std::string& source) {
        h->writeFile("VANTU/" + name, source);
        launch(name);
    }
    static void removeApp(const std::string& name) {
        fs::remove_all(h->gameFolder() + "/VANTU/" + name);
    }
    static void forceQuit() {
        tapCell(*h, 10, -2);
        tapCell(*h, 8, 23);  // YES
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
    }
    static VANTUAPP_QUORLS* openLauncher() {
        launch("QUORLS.VANTU");
        h->tick();
        return dynamic_cast<VANTUAPP_QUORLS*>(VANTUINSTANCE->currentApp);
    }
    static harness::Harness* h;
    static std::string resources;
    static std::vector<uint32_t> loadingFrame;
};

harness::Harness* OsApps::h = nullptr;
std::string OsApps::resources;
std::vector<uint32_t> OsApps::loadingFrame;

// The loading screen with every sound loaded: the big glyph, "VANTU" and the
// two full bars, opaque white on black and nothing between.
TEST_F(OsApps, TheLoadingScreenIsOpaqueWhiteOnBlack) {
    ASSERT_EQ(loadingFrame.size(), 320u * 480u);
    auto at = [](int x, int y) { return loadingFrame[(size_t)y * 320 + x]; };
    int other = 0;
    for (uint32_t p : loadingFrame) other += p != 0xFF000000u && p != 0xFFFFFFFFu;
    EXPECT_EQ(other, 0);
    auto whiteIn = [&](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += at(x, y) == 0xFFFFFFFFu;
        return n;
    };
    EXPECT_GT(whiteIn(60, 120, 260, 320), 2000) << "the big glyph";
    EXPECT_GT(whiteIn(60, 320, 220, 360), 1000) << "VANTU";
    EXPECT_EQ(whiteIn(60, 360, 320, 450), 0) << "between the word and the bars";
    // Both bars full: 30 solid cells from x 10.
    EXPECT_EQ(whiteIn(10, 450, 310, 470), 300 * 20);
    EXPECT_EQ(whiteIn(0, 450, 10, 480) + whiteIn(310, 450, 320, 480) + whiteIn(10, 470, 310, 480), 0);
}

TEST_F(OsApps, ArtAppShowsItsLineAloneOnWhite) {
    launch("ART.VANTU");
    h->tick(2);
    expectCells(*h, {
                        {0, 1, "f", "left of the line"},
                        {1, 1, "0f", "F"},
                        {5, 1, "0f", "E"},
                        {6, 1, "f", "the space"},
                        {11, 1, "0f", "S"},
                        {12, 1, "f", "right of the line"},
                        {1, 2, "f", "below the line"},
                        {10, 3, "f", "where the desktop's first button was"},
                        {31, 44, "f", "the bottom right cell"},
                    });
    EXPECT_EQ(h->pixel(2, 2), SHARECARTCOLORS[11] | 0xFF000000u) << "the title bar";
    // The same after a refused force quit, whose dialog has colours of its own.
    tapCell(*h, 10, -2);
    tapCell(*h, 21, 23);  // NO
    h->tick();
    expectCells(*h, {{0, 1, "f", "left of the line"}, {1, 1, "0f", "F"}, {10, 3, "f", "below"}});
    forceQuit();
}

// `tail` after a comment line that makes the whole file `size` bytes long.
std::string padded(const std::string& tail, size_t size) {
    return "--" + std::string(size - tail.size() - 3, 'x') + "\n" + tail;
}

TEST_F(OsApps, AByteOrderMarkAndAHashFirstLineAreDroppedBeforeTheChunk) {
    struct Case {
        const char* name;
        std::string source;
        const char* title;  // what open() puts in the title bar
    };
    const Case cases[] = {
        {"bom.vantu", "\xEF\xBB\xBF" "function open() TITLE('MARKED') end\nfunction run() end\n",
         " MARKED "},
        {"hash.vantu", "#!/usr/bin/lua\nfunction open() TITLE('HASHED') end\nfunction run() end\n",
         " HASHED "},
        {"both.vantu", "\xEF\xBB\xBF#x\nfunction open() TITLE('BOTH') end\nfunction run() end\n",
         " BOTH "},
        // Read in pieces of 4 KB: a last piece of one byte is kept (here the
        // "d" that ends the chunk).
        {"onebyte.vantu", padded("function open() TITLE('PIECES') end\nfunction run() end", 4097),
         " PIECES "},
        {"twopieces.vantu", padded("function open() TITLE('PIECES2') end\nfunction run() end", 8193),
         " PIECES2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchScript(c.name, c.source);
        h->tick();
        EXPECT_EQ(VANTUINSTANCE->dialogState, 0) << VANTUINSTANCE->notification[3];
        EXPECT_NE(VANTUINSTANCE->title.find(c.title), std::string::npos) << shown(VANTUINSTANCE->title);
        forceQuit();
        removeApp(c.name);
    }
    // The blanked first line keeps its newline: errors name the file's own line.
    launchScript("hashline.vantu", "#x\n\nx = = 1\n");
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
    EXPECT_EQ(VANTUINSTANCE->notification[1], "3:");
    tapCell(*h, 15, 22);  // OK
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("hashline.vantu");
}

TEST_F(OsApps, NumberErrorsAreShownAndLoggedAsNumbers) {
    h->markOutput();
    launchScript("numchunk.vantu", "error(2.5, 0)\n");
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
    EXPECT_EQ(VANTUINSTANCE->notification[3], "2.5");
    EXPECT_NE(h->outputSinceMark().find("failed to load: 2.5\n"), std::string::npos);
    tapCell(*h, 15, 22);
    removeApp("numchunk.vantu");

    h->markOutput();
    launchScript("numrun.vantu", "function open() end\nfunction run() error(7, 0) end\n");
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
    EXPECT_EQ(VANTUINSTANCE->notification[3], "run");
    EXPECT_NE(h->outputSinceMark().find("script function run failed: 7\n"), std::string::npos)
        << h->outputSinceMark();
    tapCell(*h, 15, 22);
    removeApp("numrun.vantu");
}

// A failed call's notification has only its own lines: none left from the
// notification before it.
TEST_F(OsApps, AFailedCallsNotificationKeepsNothingOfTheOneBefore) {
    launchScript("long.vantu", "error('" + std::string(150, 'x') + "', 0)\n");
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
    ASSERT_EQ(VANTUINSTANCE->notification[4], std::string(20, 'x'));
    tapCell(*h, 15, 22);
    removeApp("long.vantu");

    launchScript("runfails.vantu", "function open() end\nfunction run() error('no') end\n");
    h->tick(2);
    ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
    const std::vector<std::string> expected = {
        "ERROR ATTEMPTING TO", "CALL FUNCTION NAMED:", "", "run", "",
        "UNABLE TO CONTINUE",  "EXECUTION OF PROGRAM", ""};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(VANTUINSTANCE->notification[i], expected[i]) << i;
    // Line 4 of the dialog (row 15) is blank inside the dialog's body.
    for (int col = 6; col < 26; ++col) EXPECT_EQ(cellColours(*h, col, 15), "7") << col;
    tapCell(*h, 15, 22);
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    removeApp("runfails.vantu");
}

// The chunk's bytes count against the budget of the call that loads it:
// a loop the budget allows alone is too long after a long chunk.
TEST_F(OsApps, TheChunksLengthIsChargedToItsBudget) {
    const std::string loop = "for i = 1, 16500000 do end\nfunction open() end\nfunction run() end\n";
    launchScript("loop.vantu", loop);
    h->tick();
    EXPECT_EQ(VANTUINSTANCE->dialogState, 0) << VANTUINSTANCE->notification[3];
    forceQuit();
    removeApp("loop.vantu");

    launchScript("longloop.vantu", "--" + std::string(261000, 'x') + "\n" + loop);
    h->tick();
    ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
    EXPECT_EQ(VANTUINSTANCE->notification[3], "script ran too long");
    tapCell(*h, 15, 22);
    removeApp("longloop.vantu");
}

TEST_F(OsApps, EveryFrequencyAScriptChangedComesBackAndTheTitleBarStays) {
    const int lastEffect = int(EFFECT_COUNT) - 1;
    launchScript("pitch.vantu", "function open() for i = 0, " + std::to_string(lastEffect) +
                                    " do AUDIOSETFREQ(i, 11025 + i) end end\n"
                                    "function run() end\n");
    EXPECT_NEAR(ss_getfreq(0), 11025, 0.5);
    EXPECT_NEAR(ss_getfreq(lastEffect), 11025 + lastEffect, 0.5);
    h->tick(8);
    // The title bar stays in place over a script app.
    EXPECT_EQ(h->pixel(2, 2), SHARECARTCOLORS[11] | 0xFF000000u);
    EXPECT_EQ(h->pixel(2, 28), SHARECARTCOLORS[11] | 0xFF000000u);
    forceQuit();
    for (int i = 0; i < int(EFFECT_COUNT); ++i) EXPECT_EQ(ss_getfreq(i), 44100) << i;
    removeApp("pitch.vantu");

    // And from a second app too.
    launchScript("pitch2.vantu", "function open() AUDIOSETFREQ(9, 8000) end\nfunction run() end\n");
    EXPECT_NEAR(ss_getfreq(9), 8000, 0.5);
    forceQuit();
    for (int i = 0; i < int(EFFECT_COUNT); ++i) EXPECT_EQ(ss_getfreq(i), 44100) << i;
    removeApp("pitch2.vantu");
}

// What the chunk returned and what a failed call threw are let go once the
// call is over: the next call has the whole memory cap, though neither fits
// beside what it makes, and a collection leaves nothing of the throw.
TEST_F(OsApps, WhatACallLeavesIsLetGoBeforeTheNext) {
    // 36 distinct megabytes, each made by one concatenation: building them
    // piece by piece costs so much processor time that a busy machine's
    // frame deadline would end the call first.
    const std::string fill =
        "local s = string.rep('x', 1000000)\n"
        "local function fill() local t = {} for i = 1, 36 do t[i] = s .. i end "
        "return t end\n";
    launchScript("returns.vantu", fill +
                                      "function open() local u = fill() TITLE('ROOM ENOUGH') end\n"
                                      "function run() end\n"
                                      "return fill()\n");
    EXPECT_EQ(VANTUINSTANCE->dialogState, 0) << VANTUINSTANCE->notification[3];
    EXPECT_NE(VANTUINSTANCE->title.find(" ROOM ENOUGH "), std::string::npos)
        << shown(VANTUINSTANCE->title);
    h->tick();
    forceQuit();
    removeApp("returns.vantu");

    // The first call of the app that fails, and a later one. A frame's call
    // may not make 36 MB, nor collect a state that holds them (both cost more
    // than its budget), so the chunk makes what the call throws, and the
    // state, collected once the call is over, holds little more than `s`.
    for (const std::string thrower : {"open", "run"}) {
        SCOPED_TRACE(thrower);
        const std::string throws =
            "function " + thrower + "() local u = thrown thrown = nil error(u) end\n";
        launchScript("throws.vantu", fill + "thrown = fill()\n" +
                                         "function open() end\nfunction run() end\n" + throws +
                                         "function close() AUDIOPLAY(5) end\n");
        h->tick();
        ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
        ASSERT_EQ(VANTUINSTANCE->notification[3], thrower);
        lua_State* L = VANTUINSTANCE->scriptState;
        lua_gc(L, LUA_GCCOLLECT, 0);
        EXPECT_LT(cappedScriptMemoryUsed(L), size_t(4) << 20);
        ss_stopall();
        harness::SoundCalls sounds;
        tapCell(*h, 15, 22);  // OK: the app closes
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
        EXPECT_TRUE(sounds.started(5)) << "close ran to its end";
        ss_stopall();
        removeApp("throws.vantu");
    }
}

// A force quit refused: the menu comes back on its own white, not the
// dialog's grey.
TEST_F(OsApps, LauncherMenuAfterARefusedForceQuitIsWhite) {
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    tapCell(*h, 10, -2);
    ASSERT_EQ(VANTUINSTANCE->dialogState, 1);
    tapCell(*h, 21, 23);  // NO
    ASSERT_EQ(VANTUINSTANCE->dialogState, 0);
    h->tick();
    expectCells(*h, {
                        {0, 20, "f", "left of the buttons"},
                        {31, 40, "f", "right of the buttons"},
                        {3, 3, "a", "INIT's face"},
                        {30, 3, "0", "INIT's shadow"},
                    });
    forceQuit();
}

TEST_F(OsApps, ParameterScreenCellsShowTheSwitchesTheCursorAndTheButtons) {
    const std::string saved[8] = {_GLOBAL_SWITCH0, _GLOBAL_SWITCH1, _GLOBAL_SWITCH2,
                                  _GLOBAL_SWITCH3, _GLOBAL_SWITCH4, _GLOBAL_SWITCH5,
                                  _GLOBAL_SWITCH6, _GLOBAL_SWITCH7};
    _GLOBAL_SWITCH0 = "TRUE";
    _GLOBAL_SWITCH1 = "FALSE";
    _GLOBAL_SWITCH2 = "TRUE";
    _GLOBAL_SWITCH3 = "FALSE";
    _GLOBAL_SWITCH4 = "yes";  // only "TRUE" is ticked
    _GLOBAL_SWITCH5 = "FALSE";
    _GLOBAL_SWITCH6 = "FALSE";
    _GLOBAL_SWITCH7 = "TRUE";
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    tapCell(*h, 10, 11);  // PARAMETERS
    ASSERT_EQ(launcher->screen, 1);
    tapCell(*h, 27, 32);  // down: the cursor on WATERFALLS
    ASSERT_EQ(launcher->parameterCursor, 1);
    h->tick();
    std::vector<Cell> cells;
    const bool ticked[8] = {true, false, true, false, false, false, false, true};
    for (int i = 0; i < 8; ++i) {
        const int row = 1 + 2 * i;
        cells.push_back({1, row, "0f", "["});
        cells.push_back({2, row, ticked[i] ? "0f" : "f", "the tick"});
        cells.push_back({3, row, "0f", "]"});
        cells.push_back({4, row, i == 1 ? "af" : "0f", "the label's first letter"});
        cells.push_back({0, row, "f", "left of the box"});
        cells.push_back({2, row + 1, "f", "between the boxes"});
    }
    const std::vector<Cell> buttons = {
        // Up (2, 30, 5 x 5) and its shadow.
        {2, 29, "f", "above up"},        {1, 31, "f", "left of up"},
        {2, 30, "6f", "up's corner"},    {3, 31, "6", "up's face"},
        {4, 32, "6f", "up's arrow"},     {6, 31, "6f", "up's right side"},
        {7, 31, "0", "up's shadow"},     {8, 31, "f", "right of up's shadow"},
        {3, 35, "0", "up's low shadow"}, {2, 35, "f", "left of the low shadow"},
        {3, 36, "f", "below up's shadow"},
        // TOGGLE (9, 30, 14 x 5).
        {9, 31, "6f", "toggle's left side"},  {10, 31, "6", "toggle's face"},
        {13, 32, "6f", "the T of TOGGLE"},    {22, 31, "6f", "toggle's right side"},
        {23, 31, "0", "toggle's shadow"},     {10, 35, "0", "toggle's low shadow"},
        {10, 36, "f", "below toggle"},
        // Down (25, 30, 5 x 5).
        {25, 31, "6f", "down's left side"},   {27, 32, "6f", "down's arrow"},
        {29, 31, "6f", "down's right side"},  {30, 31, "0", "down's shadow"},
        {26, 35, "0", "down's low shadow"},   {26, 36, "f", "below down"},
        {31, 31, "f", "right of down's shadow"},
        // EXIT PARAMETERS (2, 37, 28 x 5).
        {2, 36, "f", "above exit"},           {2, 37, "6f", "exit's corner"},
        {3, 38, "6", "exit's face"},          {8, 39, "6f", "exit's arrow"},
        {29, 38, "6f", "exit's right side"},  {30, 38, "0", "exit's shadow"},
        {3, 42, "0", "exit's low shadow"},    {3, 43, "f", "below exit"},
    };
    cells.insert(cells.end(), buttons.begin(), buttons.end());
    expectCells(*h, cells);

    // The cursor wraps both ways and starts on BOMBS each time the screen opens.
    tapCell(*h, 27, 32);
    tapCell(*h, 27, 32);
    EXPECT_EQ(launcher->parameterCursor, 3);
    tapCell(*h, 4, 32);  // up
    EXPECT_EQ(launcher->parameterCursor, 2);
    for (int i = 0; i < 5; ++i) tapCell(*h, 27, 32);
    EXPECT_EQ(launcher->parameterCursor, 7);
    tapCell(*h, 27, 32);  // down from WARP
    EXPECT_EQ(launcher->parameterCursor, 0);
    tapCell(*h, 27, 32);
    tapCell(*h, 27, 32);
    tapCell(*h, 10, 39);  // EXIT PARAMETERS
    ASSERT_EQ(launcher->screen, 0);
    EXPECT_NE(VANTUINSTANCE->title.find(" QUORLSSS "), std::string::npos)
        << shown(VANTUINSTANCE->title);
    tapCell(*h, 10, 11);  // PARAMETERS again
    ASSERT_EQ(launcher->screen, 1);
    EXPECT_EQ(launcher->parameterCursor, 0);
    h->tick();
    EXPECT_EQ(cellColours(*h, 4, 1), "af") << "BOMBS highlighted";
    EXPECT_EQ(cellColours(*h, 4, 5), "0f") << "ESCALATORS not";
    tapCell(*h, 10, 39);
    forceQuit();
    _GLOBAL_SWITCH0 = saved[0], _GLOBAL_SWITCH1 = saved[1], _GLOBAL_SWITCH2 = saved[2];
    _GLOBAL_SWITCH3 = saved[3], _GLOBAL_SWITCH4 = saved[4], _GLOBAL_SWITCH5 = saved[5];
    _GLOBAL_SWITCH6 = saved[6], _GLOBAL_SWITCH7 = saved[7];
}

// The first travel frame of the process shows map rows 8 to 39 (of which
// 38 and 39 lie under the white panel), white on black, under the header.
TEST_F(OsApps, TheFirstTravelFrameShowsMapRowsFromEightUnderTheHeader) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    writeRoom(roomFile(45), {
                                {4682, 20, 8},   // screen row 0, right of the header
                                {4682, 25, 20},  // screen row 12
                                {4682, 15, 38},  // under the panel
                                {0xFFFF, 0, 0},
                            });
    discover({14});
    game->nextRoom = 3;  // marks no slot
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    tapCell(*h, 10, 18);  // TRAVEL
    ASSERT_EQ(launcher->screen, 2);
    EXPECT_EQ(launcher->travelNames, std::vector<std::string>{"ECHOCHAMBR"});
    EXPECT_NE(VANTUINSTANCE->title.find(" TRAVEL "), std::string::npos) << shown(VANTUINSTANCE->title);
    h->tick();
    expectCells(*h, {
                        // The map.
                        {20, 0, "0f", "map row 8"},
                        {20, 3, "0", "map row 11"},
                        {25, 12, "0f", "map row 20"},
                        {24, 12, "0", "left of it"},
                        {26, 12, "0", "right of it"},
                        {31, 29, "0", "an empty map cell"},
                        // The header: 12 stars, the name between two.
                        {0, 0, "0f", "first star"},
                        {11, 0, "0f", "last star"},
                        {12, 0, "0", "right of the stars"},
                        {0, 1, "0f", "star before the name"},
                        {1, 1, "0f", "E"},
                        {11, 1, "0f", "star after the name"},
                        {0, 2, "0f", "star of the third line"},
                        {11, 2, "0f", "its last star"},
                        {0, 3, "0", "below the header"},
                        // The panel over map rows 38 and 39 and below.
                        {15, 30, "f", "the panel over a map cell"},
                        {0, 31, "f", "the panel"},
                        // The left arrow (2, 31, 5 x 5).
                        {2, 31, "af", "left arrow's corner"},
                        {3, 32, "a", "left arrow's face"},
                        {4, 33, "af", "left arrow's glyph"},
                        {7, 32, "0", "left arrow's shadow"},
                        {3, 36, "0", "left arrow's low shadow"},
                        // The right arrow (24, 31).
                        {25, 32, "a", "right arrow's face"},
                        {26, 33, "af", "right arrow's glyph"},
                        {29, 32, "0", "right arrow's shadow"},
                        {25, 36, "0", "right arrow's low shadow"},
                        // COMMIT (9, 31, 13 x 5).
                        {8, 32, "f", "between the left arrow's shadow and COMMIT"},
                        {9, 32, "6f", "commit's left side"},
                        {10, 32, "6", "commit's face"},
                        {11, 33, "6f", "commit's star"},
                        {21, 32, "6f", "commit's right side"},
                        {22, 32, "0", "commit's shadow"},
                        {10, 36, "0", "commit's low shadow"},
                        {9, 36, "f", "left of the low shadow"},
                        {10, 37, "f", "below commit"},
                        // ABORT (2, 38, 27 x 5).
                        {2, 37, "f", "above abort"},
                        {2, 38, "1f", "abort's corner"},
                        {2, 39, "1f", "abort's left side"},
                        {3, 39, "1", "abort's face"},
                        {12, 40, "1f", "abort's arrow"},
                        {28, 39, "1f", "abort's right side"},
                        {29, 40, "0", "abort's shadow"},
                        {3, 43, "0", "abort's low shadow"},
                        {3, 44, "f", "below abort"},
                        {30, 40, "f", "right of abort's shadow"},
                    });
    // Nothing acts untapped. The fourth frame still starts at map row 8.
    h->tick(3);
    EXPECT_EQ(VANTUINSTANCE->worldActive, 0);
    EXPECT_EQ(launcher->travelIndex, 0);
    EXPECT_EQ(cellColours(*h, 20, 0), "0f") << "map row 8 in the fourth frame";
    EXPECT_EQ(cellColours(*h, 25, 12), "0f") << "map row 20 in the fourth frame";
    tapCell(*h, 10, 40);  // ABORT
    EXPECT_EQ(launcher->screen, 0);
    EXPECT_NE(VANTUINSTANCE->title.find(" QUORLSSS "), std::string::npos)
        << shown(VANTUINSTANCE->title);
    forceQuit();
    game->nextRoom = 2;
}

// The map drifts a row at a time: each frame whose rows moved is drawn and
// shows them, and the frames between rest. The drift's phase starts at 0 in
// the process's first travel screen.
TEST_F(OsApps, TheTravelMapRestsBetweenDriftsAndIsDrawnInEachFrameItsRowsMove) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    // A block at column y mod 32 of each map row y: a row shows which it is.
    std::vector<std::vector<int>> records;
    for (int y = 0; y < 48; ++y) records.push_back({4682, y % 32, y});
    records.push_back({0xFFFF, 0, 0});
    writeRoom(roomFile(45), records);
    discover({14});
    game->nextRoom = 3;  // marks no slot
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    tapCell(*h, 10, 18);  // TRAVEL
    ASSERT_EQ(launcher->screen, 2);
    float phase = 0;
    int shownFirst = -1, moves = 0, rests = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        SCOPED_TRACE("travel frame " + std::to_string(frame));
        phase = (float)((double)phase + 0.039269908169872414);
        const int first = (int)((std::sin((double)phase) + 1) * 0.5 * 31) / 2;
        h->tick();
        if (first != shownFirst) {
            EXPECT_FALSE(Orvex::Renderer::frameUnchanged()) << "the rows moved";
            ++moves;
        }
        rests += Orvex::Renderer::frameUnchanged();
        shownFirst = first;
        // Screen row 5 shows map row first + 5.
        const int column = (first + 5) % 32;
        EXPECT_EQ(cellColours(*h, column, 5), "0f") << "map row " << first + 5;
        EXPECT_EQ(cellColours(*h, (column + 1) % 32, 5), "0");
    }
    EXPECT_GE(moves, 20);
    EXPECT_GE(rests, 60);
    tapCell(*h, 10, 40);  // ABORT
    forceQuit();
    game->nextRoom = 2;
}

TEST_F(OsApps, TravelListsEverySlotInOrderAndTheArrowsWrap) {
    std::vector<int> all;
    for (int slot = 1; slot <= 14; ++slot) all.push_back(slot);
    discover(all);
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    tapCell(*h, 10, 18);  // TRAVEL
    ASSERT_EQ(launcher->screen, 2);
    EXPECT_EQ(launcher->travelNames, SLOT_NAMES);
    EXPECT_EQ(launcher->travelRooms, SLOT_ROOMS);
    for (int step = 1; step <= 14; ++step) {
        tapCell(*h, 26, 33);  // right-hand arrow
        const int index = step % 14;
        ASSERT_EQ(launcher->travelIndex, index) << step;
        EXPECT_EQ(launcher->mapRoom, SLOT_ROOMS[index]) << step;
        EXPECT_EQ(launcher->mapRoomName, SLOT_NAMES[index]) << step;
    }
    tapCell(*h, 4, 33);  // left-hand arrow from the first entry: the last
    EXPECT_EQ(launcher->travelIndex, 13);
    EXPECT_EQ(launcher->mapRoomName, "ECHOCHAMBR");
    tapCell(*h, 4, 33);
    EXPECT_EQ(launcher->travelIndex, 12);
    h->tick(2);
    EXPECT_EQ(launcher->travelIndex, 12);

    // Opened again, the list is built afresh.
    tapCell(*h, 10, 40);  // ABORT
    tapCell(*h, 10, 18);  // TRAVEL
    EXPECT_EQ(launcher->travelIndex, 0);
    EXPECT_EQ(launcher->travelRooms, SLOT_ROOMS);
    for (int step = 0; step < 14; ++step) tapCell(*h, 26, 33);
    EXPECT_EQ(launcher->travelIndex, 0);
    EXPECT_EQ(launcher->mapRoomName, "PIZZAPLACE");
    EXPECT_EQ(VANTUINSTANCE->worldActive, 0);
    tapCell(*h, 10, 40);
    forceQuit();
}

// Opening the travel screen marks the slot of the room about to be entered:
// by Game's next room for slots 1 to 6 and 9 to 14, by the current room for
// 8 and 7 in between.
TEST_F(OsApps, TravelMarksTheSlotOfTheRoomAboutToBeEntered) {
    struct Case {
        int nextRoom, currentRoom;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {2, -1, {"PIZZAPLACE"}},  {20, -1, {"OUTERGATES"}}, {22, -1, {"LOWERPOOLS"}},
        {24, -1, {"WATERHOUSE"}}, {27, -1, {"TESTCHAMBR"}}, {28, -1, {"VOIDPORTAL"}},
        {34, -1, {"SLIMEBASIN"}}, {36, -1, {"SLIMECRYPT"}}, {37, -1, {"SLIMETUNNL"}},
        {40, -1, {"UPPERPOOLS"}}, {43, -1, {"ESKERHOUSE"}}, {45, -1, {"ECHOCHAMBR"}},
        {3, 32, {"NEWSGROTTO"}},  {3, 31, {"SLIMESHORE"}},  {2, 32, {"PIZZAPLACE"}},
        {45, 31, {"SLIMESHORE"}}, {34, 32, {"NEWSGROTTO"}}, {31, -1, {}},
        {32, -1, {}},             {3, -1, {}},              {3, 33, {}},
    };
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nextRoom) + " " + std::to_string(c.currentRoom));
        discover({});
        game->nextRoom = c.nextRoom;
        room = c.currentRoom;
        tapCell(*h, 10, 18);  // TRAVEL
        room = -1;
        ASSERT_EQ(launcher->screen, 2);
        EXPECT_EQ(launcher->travelNames, c.listed);
        tapCell(*h, 10, 40);  // ABORT
        ASSERT_EQ(launcher->screen, 0);
    }
    game->nextRoom = 2;
    forceQuit();
}

// Every kind's map character, from the table of kinds, read from a room
// file; the clod and the lump swap in room 36 only.
TEST_F(OsApps, TheTravelMapShowsEachKindsGlyph) {
    std::map<unsigned, int> glyphs = {
        {46, 174},   {47, 175},   {55, 1},     {58, 227},   {63, 239},   {64, 239},
        {65, 239},   {66, 239},   {67, 239},   {68, 239},   {69, 3},     {70, 3},
        {71, 3},     {72, 3},     {74, 3},     {102, 240},  {4661, 8},   {4662, 186},
        {4663, 186}, {4664, 205}, {4665, 205}, {4666, 201}, {4667, 187}, {4668, 200},
        {4669, 188}, {4678, 245}, {4679, 245}, {4684, 245}, {4685, 245}, {4680, 247},
        {4686, 247}, {4682, 178}, {4683, 232}, {4690, 206}, {4692, 206}, {4691, 205},
        {4693, 186}, {4695, 186}, {4696, 186}, {4698, 186}, {4694, 9},
    };
    // Kinds each side of every listed one, among them those the map leaves blank.
    std::vector<unsigned> kinds;
    for (unsigned k = 1; k <= 104; ++k) kinds.push_back(k);
    for (unsigned k = 4659; k <= 4700; ++k) kinds.push_back(k);
    kinds.push_back(4710);

    for (unsigned mapped : {36u, 45u}) {
        SCOPED_TRACE(mapped);
        // One kind a cell, on the even rows from 4; objects in pixels.
        std::vector<std::vector<int>> records;
        auto cellOf = [](size_t i) { return std::make_pair((int)(i % 32), 4 + 2 * (int)(i / 32)); };
        for (size_t i = 0; i < kinds.size(); ++i) {
            auto [x, y] = cellOf(i);
            if (kinds[i] <= 4659)
                records.push_back({(int)kinds[i], 10 * x + 9, 10 * y + 9});
            else
                records.push_back({(int)kinds[i], x, y});
        }
        // Outside the map: skipped, and nothing else moves.
        records.push_back({4682, 3, 48});
        records.push_back({4682, 32, 3});
        records.push_back({4682, -1, 3});
        records.push_back({55, 5, 480});
        // A grave in row 1 blanks the cell above it.
        records.push_back({4689, 7, 1});
        // The last record of a file without an end record counts.
        records.push_back({4682, 31, 47});
        writeRoom(roomFile(mapped), records);

        VANTUAPP_QUORLS launcher;
        launcher.travelRooms = {mapped};
        launcher.travelNames = {"FIXTURE"};
        launcher.loadRoomData(0);
        for (size_t i = 0; i < kinds.size(); ++i) {
            auto [x, y] = cellOf(i);
            int expected = glyphs.count(kinds[i]) ? glyphs[kinds[i]] : ' ';
            if (kinds[i] == 4687) expected = mapped == 36 ? 235 : 176;
            if (kinds[i] == 4688) expected = mapped == 36 ? 176 : 235;
            if (kinds[i] == 4689) expected = 233;
            EXPECT_EQ((unsigned char)launcher.mapRows[y][x], expected) << "kind " << kinds[i];
            // Only a grave marks the cell above.
            EXPECT_EQ((unsigned char)launcher.mapRows[y - 1][x], kinds[i] == 4689 ? 255 : ' ')
                << "above kind " << kinds[i];
        }
        EXPECT_EQ((unsigned char)launcher.mapRows[1][7], 233);
        EXPECT_EQ((unsigned char)launcher.mapRows[0][7], 255);
        EXPECT_EQ((unsigned char)launcher.mapRows[47][31], 178);
        EXPECT_EQ(launcher.mapRows[3].substr(0, 4), std::string(4, ' ') ) << "x -1 and y 48";
        for (const std::string& row : launcher.mapRows) EXPECT_EQ(row.size(), 32u);
        EXPECT_EQ(launcher.mapRoom, mapped);
        EXPECT_EQ(launcher.mapRoomName, "FIXTURE");
    }

    // The end record ends the map: what follows it is not read.
    writeRoom(roomFile(45), {{4682, 1, 1}, {0xFFFF, 0, 0}, {4682, 2, 1}, {4683, 3, 1}});
    VANTUAPP_QUORLS launcher;
    launcher.travelRooms = {45};
    launcher.travelNames = {"ENDED"};
    launcher.loadRoomData(0);
    EXPECT_EQ(launcher.mapRows[1], " \xB2" + std::string(30, ' '));
}

// COMMIT enters the chosen room, not the start room, at entry 9, with the
// crack of the way in.
TEST_F(OsApps, CommitEntersTheChosenRoomAtEntryNine) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    discover({2});
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(game->nextRoom, 2);
    tapCell(*h, 10, 18);  // TRAVEL: the start room's slot is marked too
    ASSERT_EQ(launcher->travelNames, (std::vector<std::string>{"PIZZAPLACE", "OUTERGATES"}));
    tapCell(*h, 26, 33);
    ASSERT_EQ(launcher->mapRoomName, "OUTERGATES");
    harness::SoundCalls sounds;
    tapCell(*h, 14, 33);  // COMMIT
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1);
    EXPECT_EQ(game->nextRoom, 20);
    EXPECT_EQ(game->entryPosition, 9);
    EXPECT_TRUE(sounds.started(_GLOBAL_crack));
    for (int i = 0; i < 6 && room != 20; ++i) h->tick();
    EXPECT_EQ(room, 20);
    EXPECT_NE(game->player, nullptr);
}

}  // namespace
