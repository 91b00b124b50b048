// An open app that sits still rests as the idle desktop does: its frame,
// equal to the one the window shows, is not drawn again, while its run goes
// on every frame; the first frame that differs is drawn whole in that very
// frame. By frames stepped and pixels read back: the built-in apps and a
// still script app rest and one that animates never does; one cell changed
// after many still frames, a title, a held button and its release, a
// notification, the force-quit dialog and its NO, random colours and the
// first frame after a launch each show in their first frame; force quit
// from a resting app; a colour that is not opaque, blended onto the target
// the shell never clears, is drawn every frame; the draw listener hears a
// resting frame as the frame drawn. The launcher's travel screen and INIT
// listing: AppsTest.cpp and InitListingTextTest.cpp; the sharing app's log:
// SharingTest.cpp. One program per process: the tests run in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "Orvex-DrawSubmission.h"
#include "Orvex-Renderer.h"
#include "Orvex-Texture.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/OsTestSupport.h"
#include "os/ScreenPhrases.h"
#include "os/ScriptEval.h"

namespace {

using ostest::cellColours;
using ostest::evalInScript;
using ostest::tapCell;

bool resting() { return Orvex::Renderer::frameUnchanged(); }

std::vector<uint32_t> wholeFrame(const harness::Harness& h) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h.frameHeight(); ++y)
        for (int x = 0; x < h.frameWidth(); ++x) pixels.push_back(h.pixel(x, y));
    return pixels;
}

// Window pixels that differ between two frames.
int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// The same screen every frame: a line, a button and one cell in the colour
// `k`; flags the test sets make it fail, or paint a cell in random colours.
const char* const STILL_APP = R"(
k = 15
fail = false
random = false
function open() end
function run()
  COLOR(0, 15)
  ACTIVECOLOR(15, 9)
  CLEAR()
  TEXT(1, 1, "SITTING STILL")
  BUTTON(2, 10, 10, 5, "HOLD")
  COLOR(0, k)
  RECT(5, 5, 1, 1)
  if random then
    COLOR(0, -1)
    RECT(20, 5, 1, 1)
  end
  if fail then error("FELL OVER") end
end
function close() end
)";

// One cell changes its colour every frame.
const char* const ANIMATED_APP = R"(
n = 0
function open() end
function run()
  n = n + 1
  COLOR(0, 15)
  CLEAR()
  COLOR(0, n % 2 == 0 and 4 or 2)
  RECT(5, 5, 1, 1)
end
function close() end
)";

// Clears with whatever background colour the shell holds: no COLOR call.
const char* const CLEARING_APP = R"(
function open() end
function run() CLEAR() end
function close() end
)";

class OsRestingApps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
        h->writeFile("VANTU/still.vantu", STILL_APP);
        h->writeFile("VANTU/animated.vantu", ANIMATED_APP);
        ostest::launchToIdleDesktop(*h);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        VANTUINSTANCE->refreshApplicationList();
        h->tick();
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
    }
    void TearDown() override {
        Orvex::draw_submission_listener = nullptr;
        if (VANTUINSTANCE->dialogState == 2) tapCell(*h, 15, 22);  // the notification's OK
        if (VANTUINSTANCE->dialogState == 1) tapCell(*h, 21, 23);  // force quit's NO
        if (VANTUINSTANCE->currentApp) forceQuit();
        h->tick();
    }

    // Taps the app's desktop entry; the tap's frame launches it.
    static void launch(const std::string& name) {
        ASSERT_TRUE(ostest::tapDesktopEntry(*h, name)) << name;
        ASSERT_NE(VANTUINSTANCE->currentApp, nullptr) << name;
    }
    // Launched, its first frame drawn, and the frames after it at rest.
    static void launchAndSettle(const std::string& name) {
        launch(name);
        h->tick();
        ASSERT_FALSE(resting()) << "the first frame after the launch is drawn";
        h->tick();
        ASSERT_TRUE(resting()) << name << " sits still";
    }
    static void forceQuit() {
        tapCell(*h, 10, -2);
        ASSERT_EQ(VANTUINSTANCE->dialogState, 1);
        tapCell(*h, 8, 23);  // YES
        ASSERT_EQ(VANTUINSTANCE->currentApp, nullptr);
    }
    static harness::Harness* h;
};

harness::Harness* OsRestingApps::h = nullptr;

// Each built-in app left alone and a still script app rest from their second
// frame, drawn again once in every 30, the window showing the first frame
// throughout; an app whose one cell changes every frame is drawn every frame.
TEST_F(OsRestingApps, StillAppsRestAndOneThatAnimatesIsDrawnEveryFrame) {
    struct Row {
        const char* app;
        bool still;
    };
    const Row rows[] = {
        {"ART.VANTU", true},     {"JUKEBOX.VANTU", true}, {"QUORLS.VANTU", true},
        {"SHARING.VANTU", true}, {"still.vantu", true},   {"animated.vantu", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.app);
        launch(row.app);
        h->tick();
        EXPECT_FALSE(resting()) << "the first frame after the launch";
        const std::vector<uint32_t> first = wholeFrame(*h);
        EXPECT_NE(differing(first, std::vector<uint32_t>(first.size(), first[0])), 0);
        int rests = 0, longestRest = 0, run = 0;
        for (int i = 1; i <= 60; ++i) {
            h->tick();
            run = resting() ? run + 1 : 0;
            rests += resting();
            longestRest = std::max(longestRest, run);
            if (row.still) {
                EXPECT_EQ(differing(wholeFrame(*h), first), 0) << "frame " << i;
            } else {
                EXPECT_FALSE(resting()) << "frame " << i;
                EXPECT_EQ(cellColours(*h, 5, 5), i % 2 ? "4" : "2") << "frame " << i;
            }
        }
        if (row.still) {
            EXPECT_GE(rests, 57);
            EXPECT_EQ(longestRest, 29);
        }
        EXPECT_EQ(VANTUINSTANCE->currentApp != nullptr, true);
        forceQuit();
        h->tick();
    }
}

// After 50 still frames one cell's colour changes: that frame is drawn and
// shows it, with nothing else changed, and the frames after it rest on it.
TEST_F(OsRestingApps, OneCellChangedAfterManyStillFramesShowsInThatFrame) {
    launchAndSettle("still.vantu");
    h->tick(50);
    const std::vector<uint32_t> before = wholeFrame(*h);
    ASSERT_EQ(cellColours(*h, 5, 5), "f");
    ASSERT_EQ(evalInScript("k = 4"), "(0)");
    h->tick();
    EXPECT_FALSE(resting());
    EXPECT_EQ(cellColours(*h, 5, 5), "4");
    EXPECT_EQ(differing(wholeFrame(*h), before), 100) << "the one cell's 100 pixels";
    const std::vector<uint32_t> changed = wholeFrame(*h);
    for (int i = 0; i < 5; ++i) {
        h->tick();
        EXPECT_TRUE(resting()) << i;
        EXPECT_EQ(differing(wholeFrame(*h), changed), 0) << i;
    }
}

// Over a resting app, each of these shows in the first frame it happens.
TEST_F(OsRestingApps, WhatARestingAppMustNoticeShowsInItsFirstFrame) {
    const int buttonX = ostest::cellX(6), buttonY = ostest::cellY(12);
    struct Row {
        const char* what;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"a title",
         [] {
             evalInScript("TITLE('RESTED')");
             h->tick();
             EXPECT_FALSE(resting());
             EXPECT_EQ(ostest::titleRead(*h).text, ostest::titleBar("RESTED"));
         }},
        {"a held button's pressed look and its release",
         [&] {
             // Face at (2, 10) to (11, 14), its shadow in column 12; held, it
             // moves a cell right and down and the shadow goes.
             ASSERT_EQ(cellColours(*h, 2, 11), "9f");
             ASSERT_EQ(cellColours(*h, 12, 12), "0");
             h->moveMouse(buttonX, buttonY);
             h->pressMouse();
             h->tick();
             EXPECT_FALSE(resting());
             EXPECT_EQ(cellColours(*h, 2, 11), "f") << "the face moved off";
             EXPECT_EQ(cellColours(*h, 12, 12), "9f") << "the face's edge over the shadow's place";
             h->tick();
             EXPECT_TRUE(resting()) << "held still, it rests pressed";
             EXPECT_EQ(cellColours(*h, 12, 12), "9f");
             // Released off the button (and off the title bar): no tap.
             h->moveMouse(ostest::cellX(25), ostest::cellY(40));
             h->releaseMouse();
             h->tick();
             EXPECT_FALSE(resting());
             EXPECT_EQ(cellColours(*h, 2, 11), "9f");
             EXPECT_EQ(cellColours(*h, 12, 12), "0");
         }},
        {"a notification",
         [] {
             evalInScript("fail = true");
             h->tick();
             EXPECT_FALSE(resting());
             ASSERT_EQ(VANTUINSTANCE->dialogState, 2);
             // The dialog (4, 5) to (27, 27) on the inverted app.
             EXPECT_EQ(cellColours(*h, 5, 7), "7") << "the dialog's body";
             EXPECT_EQ(cellColours(*h, 30, 30), "0") << "the app's white, inverted";
             tapCell(*h, 15, 22);  // OK: the app closes
             EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
         }},
        {"the force-quit dialog and its NO",
         [] {
             const std::vector<uint32_t> app = wholeFrame(*h);
             tapCell(*h, 10, -2);
             EXPECT_FALSE(resting());
             ASSERT_EQ(VANTUINSTANCE->dialogState, 1);
             EXPECT_EQ(cellColours(*h, 5, 14), "7") << "the dialog's body";
             EXPECT_EQ(cellColours(*h, 30, 30), "0") << "the app's white, inverted";
             tapCell(*h, 21, 23);  // NO
             EXPECT_EQ(VANTUINSTANCE->dialogState, 0);
             h->tick();
             EXPECT_FALSE(resting()) << "the dialog and the inversion go in the next frame";
             EXPECT_EQ(differing(wholeFrame(*h), app), 0);
             h->tick();
             EXPECT_TRUE(resting());
         }},
        {"random colours",
         [] {
             evalInScript("random = true");
             uint32_t last = 0;
             int newColours = 0;
             for (int i = 0; i < 40; ++i) {
                 h->tick();
                 EXPECT_FALSE(resting()) << i;
                 newColours += h->pixel(205, 85) != last;
                 last = h->pixel(205, 85);
             }
             EXPECT_GE(newColours, 39);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        launchAndSettle("still.vantu");
        h->tick(3);
        ASSERT_TRUE(resting());
        row.check();
        if (VANTUINSTANCE->currentApp) forceQuit();
        h->tick();
    }
}

// Force quit from an app at rest: the dialog in the frame of the title
// bar's tap, the desktop in the frame after YES.
TEST_F(OsRestingApps, ForceQuitFromARestingApp) {
    const std::vector<ostest::Phrase> desktop = ostest::phrases(*h, 0, 0, 32, 45);
    launchAndSettle("still.vantu");
    h->tick(40);
    tapCell(*h, 10, -2);
    EXPECT_FALSE(resting());
    EXPECT_EQ(cellColours(*h, 5, 14), "7") << "the dialog's body";
    tapCell(*h, 8, 23);  // YES: closed at the end of that frame
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    h->tick();
    EXPECT_FALSE(resting());
    EXPECT_EQ(ostest::titleRead(*h).text, ostest::titleBar("VANTU III.I"));
    EXPECT_EQ(ostest::phrases(*h, 0, 0, 32, 45), desktop);
}

// The target under the app layer is never cleared: a colour that is not
// opaque, cleared over it each frame, blends onto what the frame before left,
// so each frame differs from the last although its drawing is the same, and
// each one is drawn. A clear colour (alpha 0) leaves the target as it was:
// that frame rests.
TEST_F(OsRestingApps, AColourThatIsNotOpaqueBlendsOntoTheTargetEveryFrame) {
    h->writeFile("VANTU/clearing.vantu", CLEARING_APP);
    VANTUINSTANCE->refreshApplicationList();
    h->tick();
    const uint32_t formerBackground = VANTUINSTANCE->backgroundColor;
    struct Row {
        uint32_t colour;
        bool blends;
    };
    for (const Row row : {Row{0x80FF0000u, true}, Row{0x00FF0000u, false}}) {
        SCOPED_TRACE(row.colour);
        // The desktop's white first (its _COLOR), then the row's red.
        launch("clearing.vantu");
        h->tick(2);
        ASSERT_EQ(h->pixel(100, 200) & 0xFF, 0xFFu);
        VANTUINSTANCE->backgroundColor = row.colour;
        h->tick();
        EXPECT_FALSE(resting()) << "a frame of another colour";
        // Blue, none in the red, fades frame by frame (in the target's
        // colour and alpha both, which the copy to the window blends again).
        uint32_t last = h->pixel(100, 200);
        for (int i = 2; i <= 6; ++i) {
            h->tick();
            EXPECT_EQ(resting(), !row.blends) << "frame " << i;
            const uint32_t now = h->pixel(100, 200);
            if (!row.blends) {
                EXPECT_EQ(now & 0xFF, 0xFFu) << "frame " << i;
            } else if (i <= 4) {
                EXPECT_LT(now & 0xFF, last & 0xFF) << "frame " << i;
            }
            last = now;
        }
        forceQuit();
        VANTUINSTANCE->backgroundColor = formerBackground;
        h->tick();
    }
    std::filesystem::remove(h->gameFolder() + "/VANTU/clearing.vantu");
}

// Every texel the shell's quads and triangles sample is opaque or clear and
// every palette colour opaque: drawn again over itself, a frame of them
// leaves the target as it was, which is what lets an app's frame rest.
TEST_F(OsRestingApps, TheTexelsAndColoursTheShellDrawsWithAreOpaqueOrClear) {
    ASSERT_NE(texOdin, nullptr);
    auto alpha = [](unsigned x, unsigned y) { return texOdin->getBGRPixel(x, y) >> 24; };
    int partial = 0;
    // The code-page-437 sheet: 16 x 16 glyphs of 10 x 10 from (512, 640).
    for (unsigned y = 640; y < 800; ++y)
        for (unsigned x = 512; x < 672; ++x) partial += alpha(x, y) != 0 && alpha(x, y) != 255;
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(alpha(150, 625), 255u) << "the triangles' texel";
    for (int i = 0; i < 16; ++i) EXPECT_EQ(SHARECARTCOLORS[i] >> 24, 0xFFu) << i;
}

// The draw listener hears each frame of an app the same, drawn or at rest,
// as it heard the frame drawn at once: every frame of a still app, the ones
// drawn once in 30 among them, tells the same submissions.
TEST_F(OsRestingApps, TheDrawListenerHearsARestingFrameAsTheFrameDrawn) {
    static uint64_t digest = 0;
    static int draws = 0;
    launchAndSettle("still.vantu");
    Orvex::draw_submission_listener = [](const char* what, const void* bytes, size_t size) {
        draws += std::strcmp(what, "batch draw") == 0;
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (const char* c = what; *c; ++c)
            digest = (digest ^ (unsigned char)*c) * 1099511628211ull;
        for (size_t i = 0; i < size; ++i) digest = (digest ^ p[i]) * 1099511628211ull;
    };
    std::vector<uint64_t> digests;
    int rests = 0;
    for (int i = 0; i < 40; ++i) {
        digest = 14695981039346656037ull;
        draws = 0;
        h->tick();
        rests += resting();
        digests.push_back(digest);
        EXPECT_EQ(draws, 4) << "the app layer, its copy, the dialogs' and the title bar's";
    }
    Orvex::draw_submission_listener = nullptr;
    EXPECT_GE(rests, 38);
    EXPECT_EQ(digests, std::vector<uint64_t>(digests.size(), digests[0]));
}

}  // namespace
