// Scenarios of sounds and blocks no other scenario showed (see
// ScenariosCaught.h). Each starts from the program's first tick, as those of
// Scenarios.cpp do.
#include "ScenariosCaught.h"

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Scenarios.h"
#include "harness/Keys.h"
#include "obj_mine.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::caught {

using namespace inworld;

namespace {

// A cell's middle on room 2's floor, left of the arrival.
constexpr float PARLOUR_FLOOR_MINE_X = 105, PARLOUR_FLOOR_MINE_Y = 447;

}  // namespace

// Room 2: the player at the house's door, a mine humming on the floor behind
// it; the door's ACTION stops the hum in that step, before the next room.
void doorWhileAMineHums(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    if (!reached(walkToTouch(h, KIND_HOUSEDOOR), "the house's door touched")) return;
    instance_create(PARLOUR_FLOOR_MINE_X, PARLOUR_FLOOR_MINE_Y, new obj_mine(__quorlsroom));
    h.tick(4);
    inworld::tap(h, KEY_A);
    waitForRoom(h, 3, 4);
    reached(playerLanded(h) && room == 3, "room 3 entered through the house's door");
}

// Room 2's dark world, whose top-left cell is a wall: the pizza taken, the
// blackout's blocks cover every wall cell, the corner's too.
void blackoutFromTheCorner(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_doors = true;
    inworld::tap(h, KEY_A);  // a dimension door in the player's cell
    for (int i = 0; i < 60 && (player()->jump || player()->falling); ++i) h.tick();
    h.tick(26);              // its unlock
    inworld::tap(h, KEY_A);  // into the dark world
    _GLOBAL_doors = false;
    if (!reached(_GLOBAL_DARKWORLD, "into the dark world")) return;
    walkUntil(h, KEY_RIGHT, [] { return __quorlsroom->instance_exists(KIND_BLACKBLOCK); });
    reached(__quorlsroom->instance_exists(KIND_BLACKBLOCK), "the pizza taken: the blackout");
    h.tick(2);
}

}  // namespace traces::caught
