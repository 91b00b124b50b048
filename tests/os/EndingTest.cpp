// With the story counter at its ending value the launcher enters room 78,
// whatever room was chosen. One program per process.
#include <gtest/gtest.h>

#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/OsTestSupport.h"

namespace {

using ostest::tapCell;

TEST(OsEnding, TravelAtTheEndingEntersRoom78) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
    h.launch();
    h.tick(8);
    _GLOBAL_PIZZASLEFT = MARKER_STORY_END;
    ASSERT_TRUE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    h.tick();
    tapCell(h, 10, 18);  // TRAVEL
    h.tick();
    tapCell(h, 14, 33);  // COMMIT on the start room
    EXPECT_EQ(game->nextRoom, 78);
    EXPECT_EQ(game->entryPosition, 9);
    for (int i = 0; i < 4 && room != 78; ++i) h.tick();
    EXPECT_EQ(room, 78);
}

}  // namespace
