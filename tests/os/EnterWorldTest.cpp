// The helper other tests use to reach the world from the desktop.
#include <gtest/gtest.h>

#include "QUORLSSSprogram.h"
#include "harness/EnterWorld.h"
#include "harness/OnlyCase.h"

// From the process's start: the helper's way in is that of a fresh program.
TEST(OsEnterWorld, HelperReachesTheStartRoomAtEntryZero) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.launch();
    ostest::enterWorldFromDesktop(h);
    EXPECT_EQ(room, 2);
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_NE(game->player, nullptr);
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1);
}

// INIT leaves the clear colour black, and the world's empty cells show it;
// the desktop's own colour would fill every empty cell of the start room.
TEST(OsEnterWorld, TheWorldIsDrawnOverBlack) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.launch();
    ostest::enterWorldFromDesktop(h);
    for (int i = 0; i < 3; ++i) h.tick();
    int black = 0, white = 0;
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 320; x += 4) {
            const uint32_t p = h.pixel(x, y);
            black += p == 0xFF000000u;
            white += p == 0xFFFFFFFFu;
        }
    EXPECT_GT(black, 4 * white) << black << " black and " << white << " white pixels of "
                                << (120 * 80);
}
