// The dark world's and the glitches' scenarios (see ScenariosDarkWorld.h).
// The world switches are set as the console's SET would set them; every
// scenario starts from the program's first tick.
#include "ScenariosDarkWorld.h"

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "Scenarios.h"
#include "harness/Keys.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::darkworld {

using namespace inworld;

namespace {

bool exists(unsigned short kind) { return __quorlsroom && __quorlsroom->instance_exists(kind); }

bool tickUntil(harness::Harness& h, int limit, bool (*done)()) {
    for (int i = 0; i < limit && !done(); ++i) h.tick();
    return done();
}

// The world from the desktop, then `target` entered at entry position 0.
void enterWorldAt(harness::Harness& h, int target) {
    enterWorld(h);
    inworld::clearWorldState();
    inworld::changeRoom(h, target, 0);
    playerLanded(h);
}

// Walks with `key` held until the player's x passes `to` (or it is gone).
void walkTo(harness::Harness& h, int key, float to) {
    auto arrived = [&] {
        return !player() || (key == KEY_RIGHT ? player()->x >= to : player()->x <= to);
    };
    h.pressKey(key);
    for (int i = 0; i < 200 && !arrived(); ++i) h.tick();
    h.releaseKey(key);
    h.tick();
}

// ACTION on the ground, then the steps a block needs to rise and land.
bool riseOnMagic(harness::Harness& h) {
    inworld::tap(h, KEY_A);
    const bool landed = tickUntil(h, 80, [] { return !exists(KIND_MAGIC); });
    h.tick(6);
    return reached(landed, "the magic block's ride ended");
}

}  // namespace

// Room 14 (its magic tile is a block): a block lifts the player six cells;
// a mine dropped there breaks that tile and its blast kills the player,
// whose past self bursts in the rebuilt room.
void magicMinesPastSelf(harness::Harness& h) {
    enterWorldAt(h, 14);
    _GLOBAL_magic = true;
    riseOnMagic(h);
    _GLOBAL_magic = false;
    _GLOBAL_bombs = true;
    inworld::tap(h, KEY_A);
    reached(tickUntil(h, 60, [] { return exists(KIND_BIGEXPLOSION); }), "the mine's blast");
    reached(tickUntil(h, 30, [] { return exists(KIND_PASTSELFBIT); }), "the past self's burst");
    reached(tickUntil(h, 40, [] { return !exists(KIND_PASTSELFBIT) && !exists(KIND_GLITCHWAVE); }),
            "the burst over");
}

// Game's kill key in the haunted room 75 turns the player into a past self
// at once, which shows for one frame before its bits fly.
void pastSelfByKillKey(harness::Harness& h) {
    enterWorldAt(h, 75);
    _GLOBAL_GHOSTTIMER = 30;  // haunted, as the console's travel there leaves it
    inworld::tap(h, KEY_K);
    reached(exists(KIND_PASTSELF) || exists(KIND_PASTSELFBIT), "a past self by the kill key");
    h.tick(10);
}

// Room 14 in the dark world: a landing magic block leaves a pizza block
// over its tile; a mine there breaks no tile, and its blasts restart each
// other's sounds; leaving by the door takes the tiles back.
void magicInTheDarkWorld(harness::Harness& h) {
    enterWorldAt(h, 14);
    _GLOBAL_doors = true;
    inworld::tap(h, KEY_A);  // a door in the player's cell
    tickUntil(h, 60, [] { return !(player()->jump || player()->falling); });
    h.tick(26);              // its unlock
    inworld::tap(h, KEY_A);  // into the dark world
    _GLOBAL_doors = false;
    if (!reached(_GLOBAL_DARKWORLD, "into the dark world")) return;
    walkTo(h, KEY_RIGHT, 56);  // off the door, which would take ACTION
    _GLOBAL_magic = true;
    riseOnMagic(h);
    _GLOBAL_magic = false;
    _GLOBAL_bombs = true;
    inworld::tap(h, KEY_A);  // a mine on the new tile, which it cannot break here
    _GLOBAL_bombs = false;
    walkTo(h, KEY_LEFT, 46);  // off the new tile, down to the door
    playerLanded(h);
    tickUntil(h, 90, [] {
        return !exists(KIND_MINE) && !exists(KIND_BIGEXPLOSION) && !exists(KIND_SMALLEXPLOSION);
    });
    inworld::tap(h, KEY_A);  // out of the dark world
    h.tick(6);
    reached(!_GLOBAL_DARKWORLD, "out of the dark world by the door");
}

// Room 74 with the waterfalls on: the player walks into the atlas and is
// uploaded; the burst's bits reveal the pizza map, and the map sparkles.
void uploadPizzaMap(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_waterfalls = true;
    inworld::changeRoom(h, 74, 0);
    playerLanded(h);
    h.pressKey(KEY_RIGHT);
    const bool uploaded = tickUntil(h, 200, [] { return exists(KIND_UPLOADSELF); });
    h.releaseKey(KEY_RIGHT);
    if (!reached(uploaded, "the player uploaded by the atlas")) return;
    reached(tickUntil(h, 80, [] { return !exists(KIND_UPLOADSELF); }), "the upload's burst");
    reached(tickUntil(h, 60, [] { return !exists(KIND_UPLOADSELFBIT); }), "the burst's bits gone");
    h.tick(12);
}

// (everyPizzaFound) Every pizza found and the third scientist spoken: the third scientist's
// singer in room 43 sings PIZZA; the boat marker stays on the map in room
// 74; in room 18 the shiny boat carries the player to the PIZZA sign, which
// flashes a colour screen and leaves the end marker.
void pizzaHuntEnd(harness::Harness& h) {
    enterWorldAt(h, 43);
    h.tick(230);  // silent for 134 steps, then PIZZA
    inworld::changeRoom(h, 74, 0);
    h.tick(4);
    inworld::changeRoom(h, 18, 0);
    reached(tickUntil(h, 500, [] { return exists(KIND_PIZZAEND); }), "the PIZZA sign reached");
    h.tick(16);
}

std::string everyPizzaFound() {
    // The third scientist too, for its singer.
    return "[numbers]\r\n" + progressLine(2, MARKER_SCIENTIST3) + everyPizzaLines();
}

}  // namespace traces::darkworld
