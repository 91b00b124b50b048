// Parts of the game program that need no window: the frame counters, the
// full-screen frame placement, the one program object, the stop of
// room_goto with room -1, and the switches Game's create leaves to the load.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "GM-Ini.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Orvex-Functions.h"
#include "QUORLSSSprogram.h"
#include "RoomNavigation.h"
#include "datacore/TempFolder.h"

namespace {

unsigned* const TICKERS[] = {&_QUORLSTICKER,   &_QUORLSTICKER_2, &_QUORLSTICKER_3, &_QUORLSTICKER_4,
                             &_QUORLSTICKER_5, &_QUORLSTICKER_6, &_QUORLSTICKER_7, &_QUORLSTICKER_8,
                             &_QUORLSTICKER_9, &_QUORLSTICKER_10};

void resetTickers(unsigned value) {
    for (unsigned* t : TICKERS) *t = 0;
    _QUORLSTICKER = value;
}

TEST(FrameCounters, CountMultiplesOfTheirSuffix) {
    resetTickers(0);
    for (int i = 0; i < 6; ++i) advanceFrameCounters();
    const unsigned want[] = {6, 3, 2, 1, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(*TICKERS[i], want[i]) << "counter " << i;

    resetTickers(0);
    for (int i = 0; i < 2520; ++i) advanceFrameCounters();  // 2520 = lcm(1..10)
    for (unsigned k = 1; k <= 10; ++k) EXPECT_EQ(*TICKERS[k - 1], 2520 / k) << "suffix " << k;
}

TEST(FrameCounters, WrapAtTwoToThe32) {
    resetTickers(4294967295u);
    advanceFrameCounters();  // frame 0 after the wrap is a multiple of every k
    EXPECT_EQ(_QUORLSTICKER, 0u);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(*TICKERS[i], 1u) << "counter " << i;
    resetTickers(0);
}

TEST(FullscreenFrame, ScaledByTheDisplayHeightAndCentred) {
    struct Case {
        int w, h;
        int x, width;
    };
    const Case cases[] = {
        {1920, 1080, 600, 720},  // s = 2.25
        {1280, 1024, 298, 682},  // s = 2.1333: 640 - 341.33 truncated
        {320, 480, 0, 320},      // the window's own size
        {1281, 960, 320, 640},   // W / 2 halves as an integer
    };
    for (const Case& c : cases) {
        Orvex::VirtualRenderTarget t = fullscreenFrameTarget(c.w, c.h);
        EXPECT_EQ(t.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(t.y, 0);
        EXPECT_EQ(t.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(t.height, c.h);
        EXPECT_EQ(t.virtualWidth, 320);
        EXPECT_EQ(t.virtualHeight, 480);
    }
}

// A switch text in the shared cartridge that is neither "TRUE" nor "FALSE"
// leaves its switch as Game's create set it: the waterfalls on, the rest off.
TEST(GameCreate, ASwitchTextOfNeitherKeepsTheStartValue) {
    TempFolder dir;
    dir.mkdir("game");
    dir.mkdir("dat");
    dir.write("dat/o_o.ini", "[Main]\r\nSwitch1 = MAYBE\r\nSwitch2 = MAYBE\r\n");
    Orvex::setApplicationPath(dir.path("game/quorls"));
    GM::sections.clear();
    GM::file_opened = false;
    _GLOBAL_waterfalls = false;
    _GLOBAL_ladders = false;
    Game controller;
    testing::internal::CaptureStdout();
    controller.ev_create();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(_GLOBAL_SWITCH1, "MAYBE");
    EXPECT_TRUE(_GLOBAL_waterfalls);
    EXPECT_FALSE(_GLOBAL_ladders);
    GM::sections.clear();
    GM::file_opened = false;
}

TEST(GetProgram, AnswersTheSameObjectEveryCall) {
    Orvex::Program* first = ORVEXFRAMEWORK_GETPROGRAM();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ORVEXFRAMEWORK_GETPROGRAM(), first);
    EXPECT_NE(dynamic_cast<QUORLSSSprogram*>(first), nullptr);
}

// No scripted play reaches room -1; only a direct call does.
TEST(RoomGotoDeathTest, RoomMinusOneStopsWithCode42) {
    EXPECT_EXIT(
        {
            fflush(stdout);
            dup2(STDERR_FILENO, STDOUT_FILENO);  // the death test reads standard error
            room_goto(4294967295u);
        },
        ::testing::ExitedWithCode(42), "FRIGGLE NIPS");
}

}  // namespace
