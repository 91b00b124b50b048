// The helper other tests use to reach the world from the desktop, and the
// world drawn over black whichever way the launcher enters it.
#include <gtest/gtest.h>

#include <string>

#include "QUORLSSSprogram.h"
#include "harness/EnterWorld.h"
#include "harness/Keys.h"
#include "harness/OnlyCase.h"
#include "harness/OsTestSupport.h"
#include "world/PlayerSteps.h"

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

namespace {

// The share of the frame's pixels (every fourth across and down) that are
// exactly white and exactly black.
struct Background {
    int white = 0, black = 0, all = 0;
};
Background background(harness::Harness& h) {
    Background b;
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 320; x += 4) {
            const uint32_t p = h.pixel(x, y);
            b.white += p == 0xFFFFFFFFu;
            b.black += p == 0xFF000000u;
            ++b.all;
        }
    return b;
}

// The room's empty cells show the window's clear colour: black, not the
// shell's white (which filled most of the start room before).
void expectOnBlack(harness::Harness& h, const std::string& way) {
    h.tick(3);
    const Background b = background(h);
    EXPECT_LT(b.white * 20, b.all) << way << ": " << b.white << " white pixels of " << b.all
                                   << " in room " << room;
    EXPECT_GT(b.black, 4 * b.white) << way << ": " << b.black << " black pixels of " << b.all
                                    << " in room " << room;
}

}  // namespace

// COMMIT on the launcher's travel screen enters the world on black as INIT
// does, and every way on between rooms keeps it: a door, a console's TRAVEL,
// the kill key, a console's close.
TEST(OsEnterWorld, CommitAndEveryWayOnDrawTheWorldOverBlack) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.launch();
    h.writeFile("VANTU/QUORLS.VANTU", "-- app\n");
    for (int i = 0; i < 8; ++i) h.tick();
    VANTUINSTANCE->refreshApplicationList();
    h.tick();
    ASSERT_TRUE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    h.tick();
    ostest::tapCell(h, 10, 18);  // TRAVEL: the start room, PIZZAPLACE, is listed
    h.tick(2);
    ostest::tapCell(h, 14, 33);  // COMMIT
    ASSERT_EQ(VANTUINSTANCE->worldActive, 1);
    ASSERT_TRUE(inworld::playerLanded(h));
    ASSERT_EQ(room, 2);
    expectOnBlack(h, "COMMIT");

    Entity* door = inworld::firstOfKind(KIND_DOOR);
    ASSERT_NE(door, nullptr);
    const float at = door->x + 4;
    const int key = at > inworld::player()->x ? KEY_RIGHT : KEY_LEFT;
    inworld::walkUntil(h, key, [&] {
        return key == KEY_RIGHT ? inworld::player()->x >= at : inworld::player()->x <= at;
    });
    h.tick(6);
    inworld::tap(h, KEY_A);
    inworld::waitForRoom(h, 3, 10);
    ASSERT_EQ(room, 3) << "through room 2's door";
    ASSERT_TRUE(inworld::playerLanded(h));
    expectOnBlack(h, "a door");

    ASSERT_NE(inworld::openConsole(h), nullptr);
    inworld::typeLine(h, "travel waterhouse");
    inworld::waitForRoom(h, 24, 40);
    ASSERT_EQ(room, 24) << "by the console's TRAVEL";
    ASSERT_TRUE(inworld::playerLanded(h));
    expectOnBlack(h, "a console's TRAVEL");

    inworld::tap(h, KEY_K);
    for (int i = 0; i < 10 && room == 24; ++i) h.tick();
    ASSERT_NE(room, 24) << "back by the kill key";
    ASSERT_TRUE(inworld::playerLanded(h));
    expectOnBlack(h, "the kill key");

    const int before = room;
    ASSERT_NE(inworld::openConsole(h), nullptr);
    inworld::closeConsole(h);
    ASSERT_TRUE(inworld::playerLanded(h));
    EXPECT_EQ(room, before);
    expectOnBlack(h, "a console's close");
}
