// The launcher's INIT in the real program: the start-up listing counts one
// step a frame, taps during it do nothing, and the world begins in the start
// room at entry 0 on the frame after the thirtieth. One program per process.
#include <gtest/gtest.h>

#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP_QUORLS.h"
#include "harness/OsTestSupport.h"

namespace {

using ostest::tapCell;

TEST(OsInit, InitListsTheSwitchesAndEntersTheStartRoomAtEntryZero) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
    h.launch();
    h.tick(8);  // loading, then the shell's first frames
    ASSERT_EQ(VANTUINSTANCE->worldActive, 0);
    ASSERT_EQ(VANTUINSTANCE->inputLock, 0);
    ASSERT_TRUE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    auto* launcher = dynamic_cast<VANTUAPP_QUORLS*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(launcher, nullptr);
    h.tick();
    EXPECT_EQ(game->nextRoom, 2);

    tapCell(h, 10, 4);  // INIT, frame F
    EXPECT_EQ(launcher->initCounter, 1);
    EXPECT_TRUE(_GLOBAL_ENTERED_VANTU_FROM_QUORLS);
    tapCell(h, 10, 4);  // F + 1: INIT again does nothing
    EXPECT_EQ(launcher->initCounter, 2);
    tapCell(h, 10, 11);  // PARAMETERS does nothing while the listing runs
    EXPECT_EQ(launcher->screen, 0);
    h.tick(18);  // F + 20: "BEGIN"
    EXPECT_EQ(launcher->initCounter, 21);
    ostest::saveScreenshot(h, "init");
    h.tick(8);  // F + 28
    EXPECT_EQ(VANTUINSTANCE->worldActive, 0);
    h.tick();  // F + 29: the world is entered
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1);
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_EQ(room, -1);
    h.tick();
    EXPECT_EQ(room, 2);
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_NE(game->player, nullptr);
}

}  // namespace
