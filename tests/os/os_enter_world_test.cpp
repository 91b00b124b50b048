// The helper other tests use to reach the world from the desktop.
#include <gtest/gtest.h>

#include "harness/EnterWorld.h"
#include "QUORLSSSprogram.h"

TEST(OsEnterWorld, HelperReachesTheStartRoomAtEntryZero) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.launch();
    ostest::enterWorldFromDesktop(h);
    EXPECT_EQ(room, 2);
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_NE(game->player, nullptr);
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1);
}
