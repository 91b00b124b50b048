// A walking tour through the real program with scripted keys: from the
// desktop the launcher's INIT enters the start room, the player leaves it by
// its door into room 3 and comes back by room 3's house door; from room 46 it
// walks into room 8 onto the boat that sails it along the sea route to room
// 17; then from room 16 it walks right, letting go of the key while it drops
// through a floor shaft, across six screen edges. It never dies, and every
// room it enters is the one the exit table names for that edge and mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VornsCrazyOutsideOfRoomCode.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/OsTestSupport.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"

namespace {

// Walks the player along its floor until its x reaches `x`.
void walkTo(harness::Harness& h, float x) {
    for (int i = 0; i < 8 && !game->player; ++i) h.tick();
    h.tick(4);  // onto the floor
    ASSERT_NE(game->player, nullptr);
    const int key = game->player->x < x ? KEY_RIGHT : KEY_LEFT;
    h.pressKey(key);
    for (int i = 0;
         i < 400 && game->player && (key == KEY_RIGHT ? game->player->x < x : game->player->x > x);
         ++i)
        h.tick();
    h.releaseKey(key);
    h.tick(6);  // the door's grace, if it was just made
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(game->player->x, x);
}

// Walks right (letting go while falling, riding whatever carries the player)
// until `done`, checking every room change against the exit table by the
// edge the player left by and its mode of travel.
template <class Done>
void tour(harness::Harness& h, Done done, std::vector<int>& visited) {
    bool holding = false;
    for (int i = 0; i < 8000 && !done(); ++i) {
        auto* player = static_cast<obj_player*>(game->player);
        bool walk = !(player && player->falling);
        if (walk != holding) {
            if (walk)
                h.pressKey(KEY_RIGHT);
            else
                h.releaseKey(KEY_RIGHT);
            holding = walk;
        }
        const int before = room;
        const std::string mode = _GLOBAL_MODEOFTRAVEL;
        h.tick();
        if (room == before) continue;
        // Which edge the player left by: the edge flags say.
        ExitEdge edge = _GLOBAL_DOWN   ? EXIT_BOTTOM
                        : _GLOBAL_UP   ? EXIT_TOP
                        : _GLOBAL_LEFT ? EXIT_LEFT
                                       : EXIT_RIGHT;
        const std::string where = "from room " + std::to_string(before) + " by its " +
                                  exit_edge_table(edge).name + " edge, " + mode;
        const ExitCell* cell = exit_table_cell(edge, before, mode.c_str());
        ASSERT_NE(cell, nullptr) << where;
        EXPECT_TRUE(cell->action == ExitAction::Goto || cell->action == ExitAction::FerryGoto)
            << where;
        EXPECT_EQ(cell->room, room) << where;
        EXPECT_EQ(game->entryPosition, mode == "FERRY" ? 6 : 4) << where;
        visited.push_back(room);
        ASSERT_NE(game->player, nullptr) << "room " << room << " placed no player";
    }
    if (game->player) printf("the tour ends at (%g, %g)\n", game->player->x, game->player->y);
    if (holding) h.releaseKey(KEY_RIGHT);
    h.tick();
}

// Presses ACTION where the player stands; true when that leads into room `to`.
bool openDoorHere(harness::Harness& h, int to) {
    h.pressKey(KEY_A);
    h.tick();
    h.releaseKey(KEY_A);
    for (int i = 0; i < 4 && room != to; ++i) h.tick();
    return room == to;
}

TEST(WalkingTour, FromTheDesktopAcrossTwelveScreensByTheirEdges) {
    harness::Options options;
    options.captureFrames = false;  // nothing here is read back from the screen
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM, options);
    h.writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
    h.launch();
    h.tick(8);
    ASSERT_TRUE(ostest::tapDesktopEntry(h, "QUORLS.VANTU"));
    h.tick();
    ostest::tapCell(h, 10, 4);  // INIT
    for (int i = 0; i < 80 && !(VANTUINSTANCE->worldActive && room == 2 && __quorlsroom); ++i)
        h.tick();
    ASSERT_TRUE(VANTUINSTANCE->worldActive);
    ASSERT_EQ(room, 2);
    for (int i = 0; i < 4 && !game->player; ++i) h.tick();
    ASSERT_NE(game->player, nullptr) << "INIT's room has its player";

    for (const WorldSwitch& sw : WORLD_SWITCHES) *sw.on = false;
    // Out of the start room by its door into room 3, and back in by room
    // 3's house door.
    walkTo(h, 274);
    ASSERT_TRUE(openDoorHere(h, 3)) << "room 2's door leads to room 3";
    EXPECT_EQ(game->entryPosition, 0);
    h.tick(2);
    walkTo(h, 155);
    ASSERT_TRUE(openDoorHere(h, 2)) << "room 3's house door leads back";
    EXPECT_EQ(game->entryPosition, 1);
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(game->player->x, 265.0f) << "back at the marker by the door";

    // Room 2 is closed but for its doors; go on from room 46 as a spawn
    // marker's arrival would. Walking right into room 8 the player steps onto
    // the boat that waits there, which sails the sea route to room 17.
    game->nextRoom = 46;
    game->entryPosition = 0;
    for (int i = 0; i < 6 && room != 46; ++i) h.tick();
    ASSERT_EQ(room, 46);
    h.markOutput();
    std::vector<int> visited = {room};
    tour(
        h, [] { return room == 17 && __quorlsroom->instance_exists(KIND_COLORSCREEN2); }, visited);
    EXPECT_EQ(visited, (std::vector<int>{46, 8, 9, 10, 12, 15, 16, 17}));
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "FERRY");

    // On foot again from room 16's terminal marker (no boat there), down its
    // shaft and on across six more edges. The colour screen that ends the
    // sea route goes first, so that it sends the player nowhere else.
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_COLORSCREEN2) e->instance_destroy();
    game->nextRoom = 16;
    game->entryPosition = 9;
    for (int i = 0; i < 6 && room != 16; ++i) h.tick();
    ASSERT_EQ(room, 16);
    visited = {room};
    tour(
        h, [] { return room == 72; }, visited);
    EXPECT_EQ(visited, (std::vector<int>{16, 60, 65, 66, 67, 68, 72}));

    fflush(stdout);
    std::string out = h.outputSinceMark();
    EXPECT_EQ(out.find("NOMMUS"), std::string::npos) << "the player died on the way";
    EXPECT_EQ(out.find("room restart()"), std::string::npos);
}

}  // namespace
