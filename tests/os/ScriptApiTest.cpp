// The script API as an app sees it, in the real program: each binding's
// colours, cells, shapes, tap and hold tests, sounds and answers, read back
// from the pixels, the sound calls and the values the script gets; what each
// call and each byte costs the app's budget; the memory a script frees and
// the memory a closed app gives back; and the frame's time ending a single
// long instruction, and a call begun after it. One program per process; each
// test launches its own app.
#include <gtest/gtest.h>

#include <time.h>
#include <unistd.h>
#include <lua5.2/lua.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "Orvex-SpriteBatch.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTU_437.h"
#include "VANTU_Lua.h"
#include "VANTU_ScriptBudget.h"
#include "VANTU_ScriptMemory.h"
#include "ScriptEval.h"
#include "harness/OsTestSupport.h"
#include "harness/TableCounts.h"

namespace {

using ostest::cellX;
using ostest::cellY;
using ostest::tapCell;

class OsApi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ostest::keepHeapWarm(200);  // the apps below make up to 72 MB a frame
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        ostest::launchToIdleDesktop(*h);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void TearDown() override {
        // Whatever a failed test left open, the next one starts on the desktop.
        if (VANTUINSTANCE->dialogState == 2) tapCell(*h, 15, 22);
        if (VANTUINSTANCE->currentApp) {
            VANTUINSTANCE->currentApp->_EXIT();
            h->tick();
        }
        for (const std::string& name : installed)
            std::filesystem::remove_all(h->gameFolder() + "/VANTU/" + name);
        installed.clear();
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
    }
    void launchScript(const std::string& name, const std::string& source) {
        h->writeFile("VANTU/" + name, source);
        installed.push_back(name);
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, name)) << name;
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr);
    }
    // Closes the app the test launched and removes its file.
    void closeApp() {
        if (VANTUINSTANCE->dialogState == 2) tapCell(*h, 15, 22);
        if (VANTUINSTANCE->currentApp) {
            VANTUINSTANCE->currentApp->_EXIT();
            h->tick();
        }
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
        for (const std::string& name : installed)
            std::filesystem::remove_all(h->gameFolder() + "/VANTU/" + name);
        installed.clear();
    }
    static harness::Harness* h;
    std::vector<std::string> installed;
};

harness::Harness* OsApi::h = nullptr;

// For the cases that count a call's work in budget units alone: the
// frame's processor time, which a slower processor or build (the
// sanitizers' suite) reaches before the budget, is lifted while one lives.
struct FrameTimeLifted {
    FrameTimeLifted() { setScriptFrameTimeMs(3600 * 1000); }
    ~FrameTimeLifted() { setScriptFrameTimeMs(VANTU_SCRIPT_FRAME_MS); }
    FrameTimeLifted(const FrameTimeLifted&) = delete;
    FrameTimeLifted& operator=(const FrameTimeLifted&) = delete;
};

// An app whose run calls `frame`, which the tests define case by case.
const char* const FRAME_APP =
    "function open() end\nfunction close() end\nfunction run() if frame then frame() end end\n";

using ostest::evalInScript;

// Defines the app's frame and draws one frame of it on a cleared app area
// (what an app draws stays until it draws over it).
void drawFrame(harness::Harness& h, const std::string& body) {
    ASSERT_EQ(evalInScript("function frame() COLOR(0, 8) CLEAR() " + body + " end"), "(0)") << body;
    h.tick();
    ASSERT_EQ(VANTUINSTANCE->dialogState, 0) << body;
}

uint32_t palette(int index) { return SHARECARTCOLORS[index] | 0xFF000000u; }

// Pixels of app-area cells and of app-area pixels.
uint32_t cellPixel(const harness::Harness& h, int col, int row) {
    return h.pixel(cellX(col), cellY(row));
}
bool cellShows(const harness::Harness& h, int col, int row, uint32_t colour) {
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (h.pixel(10 * col + x, 30 + 10 * row + y) == colour) return true;
    return false;
}

std::vector<std::string> notificationLines() {
    if (VANTUINSTANCE->dialogState != 2) return std::vector<std::string>(8);
    return std::vector<std::string>(VANTUINSTANCE->notification, VANTUINSTANCE->notification + 8);
}

const std::vector<std::string> FAILED_RUN = {
    "ERROR ATTEMPTING TO", "CALL FUNCTION NAMED:", "", "run", "",
    "UNABLE TO CONTINUE",  "EXECUTION OF PROGRAM", ""};

TEST_F(OsApi, DrawingBindingsShowTheColoursCellsAndShapesTheyAreGiven) {
    launchScript("draw.vantu", FRAME_APP);
    h->tick();
    enum Kind { IS, IS_NOT, SHOWS, LACKS };
    struct Check {
        int col, row;
        Kind kind;
        int colour;
    };
    struct Case {
        const char* body;
        std::vector<Check> checks;
    };
    // '\219' is the full block: a text of it is one cell in the text colour.
    const Case cases[] = {
        // Two colours set the text and the background, one the text only.
        {"COLOR(1, 4) RECT(3, 4, 5, 2) TEXT(10, 10, '\\219')",
         {{3, 4, IS, 4},
          {7, 5, IS, 4},
          {8, 4, IS_NOT, 4},
          {3, 6, IS_NOT, 4},
          {2, 4, IS_NOT, 4},
          {3, 3, IS_NOT, 4},
          {10, 10, IS, 1}}},
        {"COLOR(1, 4) COLOR(14) RECT(3, 4, 1, 1) TEXT(10, 10, '\\219')",
         {{3, 4, IS, 4}, {10, 10, IS, 14}}},
        // The frame's CLEAR covered the last frame's drawing; a wrong call draws nothing.
        {"RECT(3, 4, 5) COLOR(0, 6) CLEAR(1)", {{3, 4, IS, 8}, {20, 30, IS, 8}}},
        // A button: its face, its label from two cells in, its shadow under the 7 rows.
        {"ACTIVECOLOR(2, 5) BUTTON(1, 1, 8, 7, '\\219')",
         {{3, 3, IS, 2}, {5, 6, IS, 5}, {5, 8, IS, 0}}},
        {"ACTIVECOLOR(2, 5) ACTIVECOLOR(12) BUTTON(1, 1, 8, 7, '\\219')",
         {{3, 3, IS, 12}, {5, 6, IS, 5}}},
        // A text runs past every screen at 800 characters and is cut there: a
        // longer one takes no room in the batch from what is drawn after it.
        {"TEXT(0, 2, string.rep('A', 8000)) COLOR(1, 4) RECT(3, 4, 5, 2)", {{3, 4, IS, 4}}},
        // Not a number is cell 0.
        {"COLOR(14, 4) TEXT(0/0, 12, '\\219') TEXT(2, 0/0, '\\219')",
         {{0, 12, IS, 14}, {2, 0, IS, 14}}},
        // Check boxes: the mark, the label plain or highlighted; a wrong call draws nothing.
        {"COLOR(14, 4) ACTIVECOLOR(12, 5) CHECKBOX(2, 14, '\\219', true, false) "
         "CHECKBOX(2, 16, '\\219', false, true) CHECKBOX(2, 18, {}, true, false) "
         "CHECKBOX(2, 20, '\\219', true)",
         {{3, 14, SHOWS, 14},
          {5, 14, IS, 14},
          {2, 14, IS_NOT, 12},
          {3, 16, LACKS, 14},
          {5, 16, IS, 12},
          {3, 18, LACKS, 14},
          {2, 18, IS_NOT, 4},
          {3, 20, LACKS, 14},
          {2, 20, IS_NOT, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        drawFrame(*h, c.body);
        for (const Check& check : c.checks) {
            SCOPED_TRACE("cell " + std::to_string(check.col) + "," + std::to_string(check.row));
            const uint32_t colour = palette(check.colour);
            switch (check.kind) {
                case IS: EXPECT_EQ(cellPixel(*h, check.col, check.row), colour); break;
                case IS_NOT: EXPECT_NE(cellPixel(*h, check.col, check.row), colour); break;
                case SHOWS: EXPECT_TRUE(cellShows(*h, check.col, check.row, colour)); break;
                case LACKS: EXPECT_FALSE(cellShows(*h, check.col, check.row, colour)); break;
            }
        }
    }

    // A triangle in the last colour drawn, corners in app-area pixels: every
    // point of a grid well inside it is coloured, every point well outside not.
    const int corners[6] = {20, 50, 290, 80, 60, 400};
    drawFrame(*h,
              "COLOR(11, 4) TEXT(31, 44, '\\219') TRIANGLE(20, 50, 290, 80, 60, 400) "
              "TRIANGLE(0, 0, 300, 0, 0, 300, 1) TRIANGLE(0, 0, 300, 0, 0)");
    auto side = [&corners](int a, int b, double x, double y) {
        const double ax = corners[2 * a], ay = corners[2 * a + 1];
        const double bx = corners[2 * b], by = corners[2 * b + 1];
        // Signed distance to the edge a-b, positive on the side of the third corner.
        const double cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        return cross / std::hypot(bx - ax, by - ay);
    };
    int inside = 0, outside = 0;
    for (int y = 0; y < 440; y += 6)
        for (int x = 0; x < 310; x += 6) {
            const double d0 = side(0, 1, x + 0.5, y + 0.5), d1 = side(1, 2, x + 0.5, y + 0.5),
                         d2 = side(2, 0, x + 0.5, y + 0.5);
            const bool in = d0 > 2 && d1 > 2 && d2 > 2;
            const bool out = d0 < -2 || d1 < -2 || d2 < -2;
            if (in) {
                ++inside;
                EXPECT_EQ(h->pixel(x, 30 + y), palette(11)) << x << "," << y;
            } else if (out) {
                ++outside;
                EXPECT_NE(h->pixel(x, 30 + y), palette(11)) << x << "," << y;
            }
        }
    EXPECT_GT(inside, 500);
    EXPECT_GT(outside, 1000);

    // Drawn text is cut at 800 characters, past every screen: a strip quad,
    // then one glyph quad a character kept, the last of them the 800th.
    auto drawnText = [](const std::string& text) {
        __437_BATCH->clear();
        EXPECT_EQ(evalInScript("return TEXT(0, 0, " + text + ")"), "(1) false") << text;
        const Orvex::BatchVertex* v = __437_BATCH->getVertices();
        const int n = __437_BATCH->getVertexCount();
        return std::vector<float>{(float)(n / 6 - 1), v[n - 6].s, v[n - 6].t};
    };
    const std::vector<float> glyphB = drawnText("'b'"), glyphC = drawnText("'c'");
    struct Cut {
        const char* text;
        float glyphs;
        const std::vector<float>& last;
    };
    const Cut cuts[] = {
        {"string.rep('a', 799) .. 'bc'", 800, glyphB},
        {"string.rep('a', 798) .. 'c'", 799, glyphC},
        {"string.rep('a', 798) .. 'bc'", 800, glyphC},
    };
    for (const Cut& cut : cuts) {
        const std::vector<float> drawn = drawnText(cut.text);
        EXPECT_EQ(drawn[0], cut.glyphs) << cut.text;
        EXPECT_EQ(drawn[1], cut.last[1]) << cut.text;
        EXPECT_EQ(drawn[2], cut.last[2]) << cut.text;
    }
    closeApp();
}

// The bindings, in the order the host registers them: each a native
// function of the script's globals, and no other capitalised native global.
TEST_F(OsApi, TheBindingsAreTheScriptsNativeGlobalsInTheirOrder) {
    const std::vector<std::string> bindings = {
        "TITLE", "RECT",  "CLEAR",     "COLOR",          "ACTIVECOLOR", "TEXT",      "BUTTON",
        "CHECKBOX",       "TRIANGLE",  "EXIT",           "INPUT",       "TOUCH",     "AUDIOPLAY",
        "AUDIOISPLAYING", "AUDIOSTOP", "AUDIOLOOP",      "AUDIOSETFREQ", "AUDIOGETFREQ",
        "VANTUSET",       "VANTUGET"};
    ASSERT_EQ(bindings.size(), SCRIPT_BINDING_COUNT);
    ASSERT_EQ(size_t(VANTU_BINDING_COUNT), SCRIPT_BINDING_COUNT);
    for (int i = 0; i < VANTU_BINDING_COUNT; ++i) EXPECT_EQ(vantuBindingName(i), bindings[i]) << i;
    EXPECT_EQ(vantuBindingName(VANTU_BINDING_COUNT), nullptr);

    launchScript("globals.vantu", FRAME_APP);
    h->tick();
    std::string names;
    for (const std::string& name : bindings) names += "'" + name + "',";
    EXPECT_EQ(evalInScript("local want, missing = {" + names +
                           "}, 0 for _, n in ipairs(want) do if type(_G[n]) ~= 'function' then "
                           "missing = missing + 1 end end return missing"),
              "(1) 0");
    EXPECT_EQ(evalInScript("local n = 0 for k, v in pairs(_G) do if type(v) == 'function' and "
                           "k:match('^%u+$') then n = n + 1 end end return n"),
              "(1) " + std::to_string(SCRIPT_BINDING_COUNT));
    closeApp();
}

TEST_F(OsApi, BindingsAnswerWithTheCountsAndValuesTheyPromise) {
    launchScript("answers.vantu", FRAME_APP);
    h->tick();
    struct Case {
        const char* chunk;
        const char* expected;
    };
    const Case cases[] = {
        // clang-format off
        // Drawing and colour calls answer nothing, right or wrong.
        {"return select('#', RECT(1, 1, 1, 1)), select('#', CLEAR()), select('#', TRIANGLE(0, 0, 1, 0, 0, 1))", "(3) 0,0,0"},
        {"return select('#', ACTIVECOLOR(1)), select('#', ACTIVECOLOR(1, 2)), select('#', COLOR(1))", "(3) 0,0,0"},
        // A tap test answers only when given its four numbers.
        {"return select('#', INPUT(0, 0, 3)), select('#', TOUCH(0, 0, 3))", "(2) 0,0"},
        {"return select('#', INPUT(0, 0, 3, 3, 3)), select('#', TOUCH(0, 0, 3, 3, 3))", "(2) 0,0"},
        // A check box answers whether it was tapped, not how it was drawn.
        {"return select('#', CHECKBOX(1, 1, {}, true, false)), select('#', CHECKBOX(1, 1, 'L', true))", "(2) 0,0"},
        {"return CHECKBOX(1, 1, 'L', false, true)", "(1) false"},
        {"return CHECKBOX(1, 1, 'L', true, true)", "(1) false"},
        // Sounds: effect 0 is a sound like any other.
        {"return select('#', AUDIOSTOP(0)), select('#', AUDIOSETFREQ(0, 44100)), select('#', AUDIOGETFREQ())", "(3) 0,0,0"},
        {"return select('#', AUDIOPLAY(0, 0)), select('#', AUDIOLOOP()), select('#', AUDIOSTOP(0))", "(3) 0,0,0"},
        {"return type(AUDIOISPLAYING(0, 'x')), type(AUDIOISPLAYING(72, 'x'))", "(2) number,number"},
        {"AUDIOSETFREQ(0, 30000) AUDIOSETFREQ(72, 20000) return AUDIOGETFREQ(0), AUDIOGETFREQ(72)", "(2) 30000,20000"},
        {"AUDIOSETFREQ(0, 44100) AUDIOSETFREQ(72, 44100) return AUDIOGETFREQ(0)", "(1) 44100"},
        // ROOM is 0 until an app sets it (nothing else does, and no file keeps it).
        {"return VANTUGET('ROOM')", "(1) 0"},
        // Shared-cartridge numbers are clamped to their own ranges; setting answers nothing.
        {"for _, k in ipairs({'MAPX', 'MAPY', 'MISC0', 'MISC1', 'MISC2', 'MISC3', 'ROOM'}) do VANTUSET(k, 1e6) end "
         "return VANTUGET('MAPX'), VANTUGET('MAPY'), VANTUGET('MISC0'), VANTUGET('MISC1'), VANTUGET('MISC2'), VANTUGET('MISC3'), VANTUGET('ROOM')",
         "(7) 1023,1023,65535,65535,65535,65535,65535"},
        {"return select('#', VANTUSET('MAPX', 1)), select('#', VANTUSET('NOPE', 1)), select('#', VANTUSET(nil, 1)), select('#', VANTUSET('SWITCH1', 'TRUE'))", "(4) 0,0,0,0"},
        // clang-format on
    };
    int* const numbers[] = {&_GLOBAL_x,
                            &_GLOBAL_y,
                            &_GLOBAL_1,
                            &_GLOBAL_2,
                            &_GLOBAL_3,
                            &_GLOBAL_4,
                            &_GLOBAL_VANTUroomtovisit};
    std::vector<int> kept;
    for (int* number : numbers) kept.push_back(*number);
    const std::string switch1 = _GLOBAL_SWITCH1;
    for (const Case& c : cases) EXPECT_EQ(evalInScript(c.chunk), c.expected) << c.chunk;
    // The cartridge as it was, for what the app's close saves.
    for (size_t i = 0; i < kept.size(); ++i) *numbers[i] = kept[i];
    _GLOBAL_SWITCH1 = switch1;
    closeApp();
}

// The pointer held at window pixel (50, 100), then let go at (150, 100):
// each probe draws its answer as a cell in row 44, colour 10 for true.
TEST_F(OsApi, TouchAndTapTestsCoverExactlyTheCellsTheyName) {
    launchScript("touch.vantu", FRAME_APP);
    h->tick();
    struct Probe {
        const char* call;
        bool held;    // its answer while the pointer is down at (50, 100)
        bool tapped;  // its answer in the frame the pointer is let go at (150, 100)
    };
    const Probe probes[] = {
        // TOUCH(col, row, w, h) holds w + 1 by h + 1 cells.
        {"TOUCH(5, 7, 0, 0)", true, false},
        {"TOUCH(4, 7, 0, 0)", false, false},
        {"TOUCH(5, 6, 0, 0)", false, false},
        {"TOUCH(0, 7, 5, 0)", true, false},
        {"TOUCH(5, 0, 0, 7)", true, false},
        {"TOUCH(6, 8, 9, 9)", false, false},
        // INPUT(col, row, w, h): w + 1 by h + 1 cells, at least 6 by 6.
        {"INPUT(0, 7, 15, 0)", false, true},
        {"INPUT(0, 7, 14, 0)", false, false},
        {"INPUT(15, 0, 0, 7)", false, true},
        {"INPUT(15, 0, 0, 6)", false, false},
        {"INPUT(10, 5, 0, 0)", false, true},
    };
    std::string body = "local got = {";
    for (const Probe& p : probes) body += std::string(p.call) + ", ";
    body += "} for k = 1, #got do COLOR(got[k] and 10 or 12, 0) TEXT(k - 1, 44, '\\219') end";
    ASSERT_EQ(evalInScript("function frame() " + body + " end"), "(0)");
    const int n = (int)(sizeof probes / sizeof probes[0]);

    h->moveMouse(50, 100);
    h->pressMouse();
    h->tick();
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(cellPixel(*h, k, 44), palette(probes[k].held ? 10 : 12)) << probes[k].call;
    h->moveMouse(150, 100);
    h->tick();
    h->releaseMouse();
    h->tick();
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(cellPixel(*h, k, 44), palette(probes[k].tapped ? 10 : 12)) << probes[k].call;
    h->moveMouse(0, 0);
    closeApp();
}

std::vector<std::string> soundCalls;

void recordSound(const char* call, double id, double) {
    soundCalls.push_back(std::string(call) + " " + std::to_string((int)id));
}

TEST_F(OsApi, SoundBindingsReachTheEffectsTheyNameAndNoOthers) {
    launchScript("sounds.vantu", FRAME_APP);
    h->tick();
    soundCalls.clear();
    ss_call_listener = &recordSound;
    drawFrame(*h,
              "AUDIOPLAY(0) AUDIOPLAY(72) AUDIOPLAY(73) AUDIOPLAY(-1) AUDIOPLAY(1, 1) AUDIOPLAY() "
              "AUDIOLOOP(0) AUDIOLOOP(5) AUDIOLOOP(73) AUDIOLOOP(2, 2) "
              "AUDIOSTOP(0) AUDIOSTOP(72) AUDIOSTOP(-1) AUDIOSTOP(3, 3) "
              "AUDIOSETFREQ(0, 22050) AUDIOSETFREQ(73, 22050) AUDIOSETFREQ(4) "
              "AUDIOISPLAYING(0, 0) AUDIOGETFREQ(0)");
    ss_call_listener = nullptr;
    const std::vector<std::string> expected = {"play 0", "play 72", "loop 0", "loop 5",
                                               "stop 0", "stop 72", "pitch 0"};
    EXPECT_EQ(soundCalls, expected);
    EXPECT_EQ(ss_getfreq(0), 22050);
    closeApp();
    // The app's pitch goes when it closes.
    EXPECT_EQ(ss_getfreq(0), 44100);
}

// Once a call has spent the budget not one more instruction runs: the
// negation right after the drawing that spends it, whose metamethod would
// set a sound's pitch, raises instead. The empty loop leaves 50000 units of
// the run's budget, and the drawing's 96000 spend them.
TEST_F(OsApi, ASpentBudgetStopsTheVeryNextInstruction) {
    const FrameTimeLifted unitsOnly;
    struct Case {
        const char* name;
        const char* run;
    };
    const Case cases[] = {
        // The drawing spends the budget and returns; the negation after it is not done.
        {"next.vantu",
         "  local u, s = t, string.rep('x', 800) local _ = -u\n"
         "  for i = 1, 2450000 do end\n"
         "  TEXT(0, 0, s) _ = -u\n"},
        // The count spends it in a caught loop; nothing after the catch is done.
        {"caught.vantu",
         "  local u = t local _ = -u\n"
         "  pcall(function() while true do end end) _ = -u AUDIOPLAY(3)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchScript(c.name, std::string("local t = setmetatable({}, {__unm = AUDIOSETFREQ})\n"
                                         "function open() end\nfunction close() end\n"
                                         "function run()\n") +
                                 c.run + "  EXIT()\nend\n");
        soundCalls.clear();
        ss_call_listener = &recordSound;
        h->tick();
        ss_call_listener = nullptr;
        EXPECT_EQ(soundCalls, std::vector<std::string>{"pitch 0"});
        EXPECT_EQ(notificationLines(), FAILED_RUN);
        closeApp();
    }
}

// A run's budget is two and a half million instructions, to the unit: a
// run of 2500500 ends well, one of 2501500 does not (the count looks every
// 1000); the same of a close.
TEST_F(OsApi, AnAppMayUseItsWholeBudgetAndNoMore) {
    const FrameTimeLifted unitsOnly;
    for (long long n : {2500490LL, 2501490LL}) {
        SCOPED_TRACE(n);
        launchScript("whole.vantu",
                     "done = false\nfunction open() end\nfunction close() end\n"
                     "function run()\n  if done then EXIT() return end\n"
                     "  done = true for i = 1, " +
                         std::to_string(n) + " do end\nend\n");
        h->tick();
        EXPECT_EQ(notificationLines(), n < 2501000 ? std::vector<std::string>(8) : FAILED_RUN);
        h->tick();
        EXPECT_EQ(VANTUINSTANCE->currentApp != nullptr, n > 2501000);
        closeApp();
    }
    // A close has the same budget (it ends the closing frame, after run):
    // the app is gone either way, the log says which close failed.
    for (long long n : {2500490LL, 2501490LL}) {
        SCOPED_TRACE(n);
        launchScript("wholeclose.vantu",
                     "function open() end\nfunction run() EXIT() end\n"
                     "function close() for i = 1, " +
                         std::to_string(n) + " do end end\n");
        h->markOutput();
        h->tick();
        EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
        const bool failed =
            h->outputSinceMark().find("script function close failed: ") != std::string::npos;
        EXPECT_EQ(failed, n > 2501000);
        closeApp();
    }
}

// What a player sees of the costs: a run that makes many cheap calls (or
// passes much text) ends with the run's notification, though its own
// instructions alone are far within the run's budget (2,500,000 units);
// one a little smaller runs on and closes by itself.
TEST_F(OsApi, EveryBindingCallAndEveryByteOfTextIsPaidFor) {
    const FrameTimeLifted unitsOnly;
    struct Case {
        const char* name;
        std::string run;  // the body of the run's second frame (the first builds `s`)
        bool ends;        // with the notification; else it closes by itself
    };
    // Four to seven instructions a turn, each call 50 units (500 for a sound).
    const Case cases[] = {
        {"color.vantu", "for i = 1, 1.25e5 do COLOR(1) end", true},
        {"activecolor.vantu", "for i = 1, 1.25e5 do ACTIVECOLOR(1) end", true},
        {"exit.vantu", "for i = 1, 1.25e5 do EXIT(1) end", true},
        {"input.vantu", "for i = 1, 1.25e5 do INPUT(0, 0, 1) end", true},
        {"touch.vantu", "for i = 1, 1.25e5 do TOUCH(0, 0, 1) end", true},
        {"title.vantu", "for i = 1, 1.25e5 do TITLE() end", true},
        {"isplaying.vantu", "for i = 1, 1.25e4 do AUDIOISPLAYING(-1) end", true},
        {"setfreq.vantu", "for i = 1, 1.25e4 do AUDIOSETFREQ(-1, 1) end", true},
        {"play.vantu", "for i = 1, 1.25e4 do AUDIOPLAY(-1) end", true},
        {"stop.vantu", "for i = 1, 1.25e4 do AUDIOSTOP(-1) end", true},
        {"loop.vantu", "for i = 1, 1.25e4 do AUDIOLOOP(-1) end", true},
        {"getfreq.vantu", "for i = 1, 1.25e4 do AUDIOGETFREQ() end", true},
        {"set.vantu", "for i = 1, 1.25e5 do VANTUSET() end", true},
        {"get.vantu", "for i = 1, 1.25e5 do VANTUGET() end", true},
        {"fewcalls.vantu", "for i = 1, 2.5e4 do COLOR(1) end", false},
        // Single units count: four letters are one unit more a call (a
        // title is 80 units, its measured work: 85 a turn with the four
        // instructions), so 29500 calls are past the budget and 29300 not,
        // nor would 29500 be at 84 units.
        {"letters.vantu", "for i = 1, 29500 do TITLE('abcd') end", true},
        {"fewerletters.vantu", "for i = 1, 29300 do TITLE('abcd') end", false},
        // A button 800 cells wide (the most a size can be) draws 9654
        // vertices, 20 units each: it fits in what an empty loop leaves.
        {"widebutton.vantu", "for i = 1, 2250000 do end BUTTON(-400, 0, 1e4, 5, '')", false},
        // TRIANGLE pays four units a row it looks along for a pixel centre:
        // this sliver has none in any of the layer's 480 rows.
        {"rows.vantu", "for i = 1, 1375 do TRIANGLE(0, 0, 1, 1000, 0, 1000) end", true},
        {"fewerrows.vantu", "for i = 1, 1125 do TRIANGLE(0, 0, 1, 1000, 0, 1000) end", false},
        // One below the layer looks along no row: the call alone, 59 units
        // a turn with its nine instructions.
        {"norows.vantu", "for i = 1, 41250 do TRIANGLE(0, 500, 1, 500, 0, 501) end", false},
        // The library's work is paid for too: a copy of string.rep is a
        // quarter of a unit, even of an empty string.
        {"rep.vantu", "for i = 1, 12 do string.rep('', 1e6) end", true},
        {"fewerreps.vantu", "for i = 1, 8 do string.rep('', 1e6) end", false},
        // A byte of text is a quarter of a unit: 10.5 and 8.5 million bytes.
        {"text.vantu", "for i = 1, 21 do TITLE(s) end", true},
        {"lesstext.vantu", "for i = 1, 17 do TITLE(s) end", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchScript(c.name, std::string("function open() end\nfunction close() end\n"
                                         "local ready\nfunction run()\n"
                                         "  if not ready then ready = true s = string.rep('x', "
                                         "500000) return end\n  ") +
                                 c.run + "\n  EXIT()\nend\n");
        h->tick(2);
        EXPECT_EQ(notificationLines(), c.ends ? FAILED_RUN : std::vector<std::string>(8));
        EXPECT_EQ(VANTUINSTANCE->currentApp != nullptr, c.ends);
        closeApp();
    }
}

// Resident memory of the process, in bytes.
long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(OsApi, ScriptMemoryIsChargedAndGivenBackAsTheAppFreesIt) {
    const FrameTimeLifted unitsOnly;
    // 2.5 MB made and dropped a frame: far past the cap over the frames, never at once.
    launchScript("churn.vantu",
                 "function open() end\nfunction close() end\nframes = 0\n"
                 "function run() for i = 1, 5 do local s = string.rep('x', 500000) .. i end\n"
                 "  frames = frames + 1 end\n");
    for (int frame = 0; frame < 64; ++frame) {
        h->tick();
        ASSERT_EQ(VANTUINSTANCE->dialogState, 0) << "frame " << frame;
    }
    EXPECT_EQ(evalInScript("return frames"), "(1) 64");
    closeApp();

    // Many small blocks made and freed, then one refused: the refusal costs
    // what the state holds, a few kilobytes, and the app goes on.
    launchScript("small.vantu",
                 "function open() end\nfunction close() end\n"
                 "function run() for i = 1, 1e5 do local t = {} end\n"
                 "  assert(not pcall(string.rep, 'x', 2^21)) EXIT() end\n");
    h->tick();
    EXPECT_EQ(notificationLines(), std::vector<std::string>(8));
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    closeApp();

    struct Case {
        int copies;  // refusals or copies a frame
        bool ends;
    };
    // A refused block costs twice what the state holds (before and after
    // the collection Lua makes for it), 16 bytes a unit: with 8 MB held (a
    // megabyte a frame), one refusal a frame runs on and two do not.
    for (Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.copies);
        launchScript("refused.vantu",
                     "function open() end\nfunction close() end\n"
                     "keep = {}\nfunction run()\n"
                     "  if #keep < 8 then keep[#keep + 1] = string.rep('x', 1e6 + #keep)\n"
                     "    collectgarbage() return end\n"
                     "  for i = 1, " +
                         std::to_string(c.copies) +
                         " do assert(not pcall(string.rep, 'x', 2^21)) end\n  EXIT()\nend\n");
        h->tick(9);
        EXPECT_EQ(notificationLines(), c.ends ? FAILED_RUN : std::vector<std::string>(8));
        closeApp();
    }

    // Each megabyte made costs 125000 units, however few the instructions.
    for (Case c : {Case{20, true}, Case{10, false}}) {
        SCOPED_TRACE(c.copies);
        launchScript("copies.vantu",
                     "function open() end\nfunction close() end\nlocal a\n"
                     "function run()\n  if not a then a = string.rep('x', 500000) return end\n"
                     "  for i = 1, " +
                         std::to_string(c.copies) + " do local b = a .. a end\n  EXIT()\nend\n");
        h->tick(2);
        EXPECT_EQ(notificationLines(), c.ends ? FAILED_RUN : std::vector<std::string>(8));
        closeApp();
    }
}

// The cap counts the bytes Lua itself counts, so the room a script reckons
// from collectgarbage("count") is the room it has.
TEST_F(OsApi, TheCapCountsWhatTheStateCounts) {
    launchScript("count.vantu",
                 "keep = {}\nfunction open() end\nfunction close() end\n"
                 "function run() keep[#keep + 1] = string.rep('x', 1000 + #keep) end\n");
    lua_State* L = VANTUINSTANCE->scriptState;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        h->tick();
        const size_t counted =
            (size_t)lua_gc(L, LUA_GCCOUNT, 0) * 1024 + (size_t)lua_gc(L, LUA_GCCOUNTB, 0);
        EXPECT_EQ(cappedScriptMemoryUsed(L), counted);
    }
    closeApp();
}

TEST_F(OsApi, ClosedAppsGiveTheirMemoryBack) {
    const std::string holder =
        "local x = string.rep('x', 500000) keep = {} for i = 1, 60 do keep[i] = x .. i end\n"
        "function open() end\nfunction close() end\nfunction run() EXIT() end\n";
    long afterFirst = 0;
    for (int launch = 0; launch < 12; ++launch) {
        SCOPED_TRACE(launch);
        launchScript("holder.vantu", holder);
        h->tick();
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
        ASSERT_EQ(VANTUINSTANCE->dialogState, 0);
        closeApp();
        if (launch == 0) afterFirst = residentBytes();
    }
    // Each launch held 30 MB; eleven more of them kept would be 330 MB.
    EXPECT_LT(residentBytes() - afterFirst, 100L << 20);
}

// A single comparison of two megabyte strings takes milliseconds and no
// instruction count sees it: the frame's processor time ends the run at
// once, though its 300 comparisons are fewer than a thousand instructions.
TEST_F(OsApi, LongInstructionsAreEndedByTheFramesTime) {
    launchScript("compare.vantu",
                 "s = string.rep('\\0', 2^20 - 64) t = s .. ''\n"
                 "function open() end\nfunction close() end\n"
                 "function run()\n"
                 "  local a, b = s, t for i = 1, 300 do if a < b then end end\n"
                 "  EXIT()\nend\n");
    h->markOutput();
    h->tick();
    EXPECT_EQ(notificationLines(), FAILED_RUN);
    // The log names the line as Lua names a file: its last 56 characters after "...".
    std::string file = h->gameFolder() + "/VANTU/compare.vantu";
    if (file.size() + 1 > 60) file = "..." + file.substr(file.size() - 56);
    EXPECT_NE(h->outputSinceMark().find("script function run failed: " + file +
                                        ":5: script ran too long\n"),
              std::string::npos)
        << h->outputSinceMark();
    closeApp();
}

// The watchdog sleeps while no call runs, and each call wakes it: a long
// instruction after the watchdog has gone to sleep is ended all the same.
TEST_F(OsApi, ALongInstructionAfterAnIdleSpellIsEndedToo) {
    launchScript("idle_compare.vantu",
                 "s = string.rep('\\0', 2^20 - 64) t = s .. '' go = false\n"
                 "function open() end\nfunction close() end\n"
                 "function run()\n"
                 "  if not go then return end\n"
                 "  local a, b = s, t for i = 1, 300 do if a < b then end end\n"
                 "  EXIT()\nend\n");
    h->tick();
    // The watchdog's wait for the last call's deadline runs out, and it sleeps.
    ASSERT_TRUE(waitUntilScriptWatchdogRests());
    ASSERT_EQ(evalInScript("go = true"), "(0)");
    h->tick();
    EXPECT_EQ(notificationLines(), FAILED_RUN);
    closeApp();
}

// Processor time of the calling thread, the clock the frame's time is kept in.
long long threadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A call begun once the frame's time is spent does not run one instruction,
// though the call before it ended by itself and left the state looking at
// the budget only every thousand instructions. No frame of the shell spends
// its time between two calls but by chance, so the test spends it itself,
// between the frame's start and the call. Five rounds, each after a run
// that ends by itself: the watchdog stops such a call too once its thread
// wakes, which about one time in three comes before the call's first
// instruction.
TEST_F(OsApi, ACallBegunAfterTheFramesTimeRunsNothing) {
    launchScript("late.vantu",
                 "function open() end\nfunction close() end\nfunction run() end\n");
    lua_State* L = VANTUINSTANCE->scriptState;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        h->tick();
        ASSERT_EQ(notificationLines(), std::vector<std::string>(8));
        lua_pushinteger(L, 0);
        lua_setglobal(L, "late");
        ASSERT_EQ(luaL_loadstring(L, "late = 1"), LUA_OK);
        startScriptFrame();
        const long long spent = threadNanoseconds() + VANTU_SCRIPT_FRAME_MS * 1000000LL;
        while (threadNanoseconds() <= spent) {
        }
        beginScriptCall(L, VANTU_SCRIPT_RUN_BUDGET);
        const int status = lua_pcallk(L, 0, 0, 0, 0, nullptr);
        endScriptCall();
        const std::string error = status == LUA_OK ? "(it ran)" : lua_tostring(L, -1);
        EXPECT_EQ(error, "[string \"late = 1\"]:1: script ran too long");
        lua_settop(L, 0);
        lua_getglobal(L, "late");
        EXPECT_EQ(lua_tointegerx(L, -1, nullptr), 0);
        lua_settop(L, 0);
    }
    // The next frame's calls start afresh.
    h->tick();
    EXPECT_EQ(notificationLines(), std::vector<std::string>(8));
    closeApp();
}

// The watchdog lets go of a state once its call is over: it would otherwise
// stop it when the frame's time runs out, though a closed app's state is
// freed by then. Between calls the app's state runs what it is given.
TEST_F(OsApi, AFinishedCallIsNoLongerWatched) {
    launchScript("between.vantu",
                 "function open() end\nfunction close() end\nfunction run() end\n");
    h->tick();
    const long long spent = threadNanoseconds() + VANTU_SCRIPT_FRAME_MS * 1000000LL;
    while (threadNanoseconds() <= spent) {
    }
    // The watchdog's thread wakes to the deadline passed, and goes to sleep.
    ASSERT_TRUE(waitUntilScriptWatchdogRests());
    EXPECT_FALSE(scriptCallBudget()->overtime);
    EXPECT_EQ(evalInScript("local n = 0 for i = 1, 5000 do n = n + i end return n"),
              "(1) 12502500");
    closeApp();
}

// A caught stop carries nothing on even when raising it makes no new memory
// (a chunk with a one-letter name, the pieces of its message already held,
// the collector stopped): the sound after the catch is never played.
TEST_F(OsApi, ACaughtStopRunsNothingAfterItEvenWithoutNewMemory) {
    launchScript("caughtquietly.vantu",
                 "function open() end\nfunction close() end\n"
                 "function run()\n"
                 "  collectgarbage('stop')\n"
                 "  local loop = load('while true do end', '=x')\n"
                 "  local held = {'', 'x', ':', '1', ': ', 'x:1: ', 'script ran too long',\n"
                 "                'x:1: ' .. 'script ran too long'}\n"
                 "  pcall(loop) AUDIOPLAY(3)\n"
                 "  EXIT()\nend\n");
    soundCalls.clear();
    ss_call_listener = &recordSound;
    h->tick();
    ss_call_listener = nullptr;
    EXPECT_EQ(soundCalls, std::vector<std::string>{});
    EXPECT_EQ(notificationLines(), FAILED_RUN);
    closeApp();
}

}  // namespace
