// A walking tour through the real program with scripted keys: from the
// desktop the launcher's INIT enters the start room, the player leaves it by
// its door into room 3 and comes back by room 3's house door; from room 46 it
// walks into room 8 onto the boat that sails it along the sea route to room
// 17; then from room 16 it walks right, letting go of the key while it drops
// through a floor shaft, across six screen edges. It never dies, and every
// crossing lands where the exit table's cell for that room, edge and mode
// says (the cells written out below).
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
// until `done`, noting each room change with the edge the player left by, its
// mode of travel, the room entered and the entry position.
template <class Done>
void tour(harness::Harness& h, Done done, std::vector<std::string>& visited) {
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
        const char* edge = _GLOBAL_DOWN   ? "bottom"
                           : _GLOBAL_UP   ? "top"
                           : _GLOBAL_LEFT ? "left"
                                          : "right";
        visited.push_back(std::to_string(before) + " " + edge + " " + mode + ": " +
                          std::to_string(room) + " (" + std::to_string(game->entryPosition) + ")");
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
    std::vector<std::string> visited;
    tour(
        h, [] { return room == 17 && __quorlsroom->instance_exists(KIND_COLORSCREEN2); }, visited);
    // Each crossing as the exit table's cell for its room, edge and mode
    // gives it: the next room and (its entry position).
    EXPECT_EQ(visited, (std::vector<std::string>{"46 right WALKING: 8 (4)", "8 right FERRY: 9 (6)",
                                                 "9 right FERRY: 10 (6)", "10 right FERRY: 12 (6)",
                                                 "12 right FERRY: 15 (6)", "15 right FERRY: 16 (6)",
                                                 "16 right FERRY: 17 (6)"}));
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
    visited.clear();
    tour(
        h, [] { return room == 72; }, visited);
    EXPECT_EQ(visited,
              (std::vector<std::string>{"16 bottom WALKING: 60 (4)", "60 right WALKING: 65 (4)",
                                        "65 bottom WALKING: 66 (4)", "66 bottom WALKING: 67 (4)",
                                        "67 bottom WALKING: 68 (4)", "68 right WALKING: 72 (4)"}));

    fflush(stdout);
    std::string out = h.outputSinceMark();
    EXPECT_EQ(out.find("NOMMUS"), std::string::npos) << "the player died on the way";
    EXPECT_EQ(out.find("room restart()"), std::string::npos);
}

}  // namespace
