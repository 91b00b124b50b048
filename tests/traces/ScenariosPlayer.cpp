// The scenarios of the player's own moves (see ScenariosPlayer.h). Each
// starts from the program's first tick, as those of Scenarios.cpp do.
#include "ScenariosPlayer.h"

#include <string>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Scenarios.h"
#include "TileKindNumbers.h"
#include "harness/Keys.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::moves {

using namespace inworld;

namespace {

constexpr int LADDER_ROOM = 45;  // one escalator column, from its floor to a shelf
constexpr float LADDER_X = 225;  // the middle of that column
constexpr int NOISE_ROOM = 73;   // a wall of noise blocks, high on the left
constexpr int SWELL_ROOM = 17;   // where the noise blocks' hum swells
constexpr int BOAT_ROOM = 46;    // its right edge leads to the harbour, a boat by its left edge
constexpr int HAZARD_ROOM = 40;  // open floor for a player made in water

// Walks from the entry to the escalator column and rides it while it carries.
void rideTheEscalator(harness::Harness& h) {
    enterRoom(h, LADDER_ROOM, 0);
    walkUntil(h, KEY_RIGHT, [] { return player()->onEscalator || player()->x >= LADDER_X; });
    reached(player() && player()->onEscalator, "on the escalator");
    for (int i = 0; i < 300 && player() && player()->onEscalator; ++i) h.tick();
    reached(player() && !player()->onEscalator, "off the escalator at its top");
    h.tick(30);
}

// Waits until the player stands on a boat (or 300 steps).
bool boardTheBoat(harness::Harness& h) {
    enterRoom(h, BOAT_ROOM, 0);
    walkUntil(h, KEY_RIGHT, [] { return player()->travel != 0; });
    h.tick(10);
    return reached(player() && player()->travel != 0, "aboard a boat");
}

}  // namespace

// The escalators switch on: a ride up the column, then with the warp
// switch a warp started on it and one on the ground.
void escalatorAndWarps(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 2, 0);
    _GLOBAL_ladders = true;
    rideTheEscalator(h);
    _GLOBAL_warp = true;
    enterRoom(h, LADDER_ROOM, 0);
    walkUntil(h, KEY_RIGHT, [] { return player()->onEscalator != 0; });
    if (!reached(player() && player()->onEscalator, "on the escalator again")) return;
    h.tick(6);
    inworld::tap(h, KEY_A);  // a warp from the escalator
    reached(_GLOBAL_WARPING, "a warp from the escalator");
    h.tick(60);
    enterRoom(h, 2, 0);
    inworld::tap(h, KEY_A);  // a warp on the ground
    reached(_GLOBAL_WARPING, "a warp on the ground");
    h.tick(60);
}

// ACTION aboard a boat: a jump off the deck, and with the warp switch a warp.
void boatJumpAndWarp(harness::Harness& h) {
    enterWorld(h);
    if (!boardTheBoat(h)) return;
    inworld::tap(h, KEY_A);  // jumps off the deck
    reached(player() && player()->jump, "a jump off the deck");
    h.tick(40);
    _GLOBAL_warp = true;
    if (!boardTheBoat(h)) return;
    inworld::tap(h, KEY_A);  // a warp from the deck
    reached(_GLOBAL_WARPING, "a warp from the deck");
    h.tick(60);
}

// The noise blocks touched, their hum swelling in room 17; then a player
// made in water dies at once, within its grace, and the room history sends
// it back to the room it walked in before.
void noiseAndGrace(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, NOISE_ROOM, 0);
    Entity* block = firstOfKind(KIND_NOISEBLOCK);
    if (!reached(block && player(), "room 73's noise blocks")) return;
    player()->x = block->x + 5;
    player()->y = block->y + 5;
    h.tick(30);
    beginRoom(h, SWELL_ROOM, 0);
    h.tick(60);

    _GLOBAL_ROOMS.clear();
    _GLOBAL_POSITIONS.clear();
    enterRoom(h, 3, 0);
    walkUntil(h, KEY_RIGHT, [] { return !_GLOBAL_ROOMS.empty(); });
    if (!reached(!_GLOBAL_ROOMS.empty(), "a room walked into, in the history")) return;
    enterRoom(h, HAZARD_ROOM, 0);
    const int column = int(player()->x) / 10, row = int(player()->y) / 10;
    __quorlsroom->setTile(column, row, TILE_WATERSURFACE);
    player()->instance_destroy();
    game->player =
        instance_create(column * 10 + 5.0f, row * 10 + 5.0f, new obj_player(__quorlsroom));
    for (int i = 0; i < 10 && room == HAZARD_ROOM; ++i) h.tick();
    reached(room != HAZARD_ROOM, "sent back by the history from the water");
    playerLanded(h);
    h.tick(10);
}

std::string lastStage() { return "[numbers]\r\n" + progressLine(STORY_SLOT, 4); }

// In the story's last stage the warp switch starts no warp: ACTION on the
// escalator, then on the ground, does nothing but what it does without it.
void noWarpInTheLastStage(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_ladders = true;
    _GLOBAL_warp = true;
    enterRoom(h, LADDER_ROOM, 0);
    walkUntil(h, KEY_RIGHT, [] { return player()->onEscalator != 0; });
    if (!reached(player() && player()->onEscalator, "on the escalator")) return;
    h.tick(6);
    inworld::tap(h, KEY_A);  // on the escalator
    reached(!_GLOBAL_WARPING, "no warp from the escalator");
    h.tick(30);
    enterRoom(h, 2, 0);
    inworld::tap(h, KEY_A);  // on the ground
    reached(!_GLOBAL_WARPING, "no warp on the ground");
    h.tick(30);
}

// Facing right under room 2's shelf, the hook thrown; LEFT held while it
// reels the player up turns the player left, and the reel ends a pixel to
// the left.
void turnWhileReeling(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, 2, 0);
    inworld::hold(h, KEY_LEFT, 50);  // under the shelf
    inworld::hold(h, KEY_RIGHT, 2);  // facing right
    h.tick(2);
    inworld::tap(h, KEY_A);
    for (int i = 0; i < 80 && !player()->reel; ++i) h.tick();
    if (!reached(player()->reel, "reeled up by the hook")) return;
    h.pressKey(KEY_LEFT);
    for (int i = 0; i < 80 && player()->reel; ++i) h.tick();
    h.releaseKey(KEY_LEFT);
    reached(!player()->reel && !player()->facingRight, "the reel ended, facing left");
    h.tick(10);
}

// A magic block lifts the player; with the warp switch on, ACTION aboard
// starts a warp, the player steers out of the block's reach and ends the
// warp with RIGHT held: from the next step the player walks on in the air
// while the block rises on without it.
void warpOffTheMagicBlock(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, 2, 0);
    _GLOBAL_magic = true;
    inworld::tap(h, KEY_A);  // the block rises under the player
    _GLOBAL_magic = false;
    h.tick(4);
    if (!reached(player()->travel != 0, "riding the magic block")) return;
    _GLOBAL_warp = true;
    inworld::tap(h, KEY_A);  // a warp from the block
    h.pressKey(KEY_RIGHT);
    h.tick(15);
    inworld::tap(h, KEY_A);  // the warp's end, RIGHT still held
    h.tick(4);
    reached(!_GLOBAL_WARPING && player() && !player()->travel, "the warp ended off the block");
    h.releaseKey(KEY_RIGHT);
    _GLOBAL_warp = false;
    h.tick(60);
}

}  // namespace traces::moves
