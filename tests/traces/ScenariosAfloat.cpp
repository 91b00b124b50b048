// The scenarios of the boats (see ScenariosAfloat.h): the tools launched from
// a deck, and the boat that rides round room 42. Each starts from the
// program's first tick, as those of Scenarios.cpp do; the world switches are
// set as the console's SET sets them.
#include "ScenariosAfloat.h"

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Scenarios.h"
#include "TileKindNumbers.h"
#include "harness/Keys.h"
#include "obj_ferry.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::afloat {

using namespace inworld;

namespace {

constexpr int HARBOUR = 8;  // a boat waits on the pier a step right of entry 9
constexpr int BESIDE_THE_BOAT = 9;
constexpr int RING_ROOM = 42;  // a boat that sails off its right edge comes back at its left
constexpr int RING_ROW = 44;   // the row the player rides through, above the floor
constexpr int FLOOR_ROW = 45;
constexpr float BOAT_X = 60;  // on a cell origin, as the rooms place boats, a step right of entry 0
constexpr float DECK_Y = 440;  // a boat resting on the floor row: afloat, with no wall ahead

bool exists(unsigned short kind) { return __quorlsroom && __quorlsroom->instance_exists(kind); }

// The harbour entered afresh; the player steps onto the waiting boat, which
// sails off with it along the pier.
bool boardInTheHarbour(harness::Harness& h) {
    enterRoom(h, HARBOUR, BESIDE_THE_BOAT);
    walkUntil(h, KEY_RIGHT, [] { return player()->travel != 0; });
    return reached(player() && player()->travel != 0, "aboard the harbour's boat");
}

}  // namespace

// ACTION from a sailing boat in the harbour: with the magic and bombs
// switches a block rises from the next cell with the rider on it and a mine
// drops from beside it onto the pier; with the bombs alone the hook climbs
// from the deck to the ledge above, its rope sounding, and a mine
// drops from the deck.
void boatTools(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    if (!boardInTheHarbour(h)) return;
    _GLOBAL_magic = true;
    _GLOBAL_bombs = true;
    inworld::tap(h, KEY_A);
    reached(exists(KIND_MAGIC) && exists(KIND_MINE), "a block and a mine from the deck");
    for (int i = 0; i < 90 && (exists(KIND_MAGIC) || exists(KIND_MINE)); ++i) h.tick();
    reached(!exists(KIND_MAGIC) && !exists(KIND_MINE), "the block and the mine gone");
    h.tick(4);

    _GLOBAL_magic = false;
    if (!boardInTheHarbour(h)) return;
    inworld::tap(h, KEY_A);
    reached(exists(KIND_HOOKSHOT) && exists(KIND_MINE), "the hook and a mine from the deck");
    for (int i = 0; i < 90 && (exists(KIND_HOOKSHOT) || exists(KIND_MINE)); ++i) h.tick();
    reached(!exists(KIND_HOOKSHOT) && !exists(KIND_MINE), "the hook and the mine gone");
    h.tick(4);
}

// Room 42 with a floor and an open row from edge to edge: a boat laid on the
// floor takes the player who walks onto it and sails right; past the right
// edge it comes back at the left with its rider seated on it.
void ringOfTheSea(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, RING_ROOM, 0);
    for (short column = 0; column < 32; ++column) {
        __quorlsroom->setTile(column, RING_ROW, TILE_EMPTY);
        __quorlsroom->setTile(column, FLOOR_ROW, TILE_LUMP);
    }
    instance_create(BOAT_X, DECK_Y, new obj_ferry(__quorlsroom));
    h.tick();
    walkUntil(h, KEY_RIGHT, [] { return player()->travel != 0; });
    if (!reached(player() && player()->travel != 0, "aboard the laid boat")) return;
    for (int i = 0; i < 200 && player() && player()->x > 20; ++i) h.tick();
    reached(room == RING_ROOM && player() && player()->x <= 20 && player()->travel != 0,
            "back at room 42's left edge, still aboard");
    h.tick(12);
}

}  // namespace traces::afloat
