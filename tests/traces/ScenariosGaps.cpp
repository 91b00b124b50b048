// Scenarios of behaviour the other scenarios leave unseen (see
// ScenariosGaps.h). Each starts from the program's first tick, as those of
// Scenarios.cpp do.
#include "ScenariosGaps.h"

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Scenarios.h"
#include "harness/Keys.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::gaps {

using namespace inworld;

namespace {

constexpr float WARP_LEDGE_X = 105, WARP_LEDGE_Y = 295;  // room 7, beside its glitch warp

// Holds two keys together for `steps` ticks.
void holdBoth(harness::Harness& h, int first, int second, int steps) {
    h.pressKey(first);
    h.pressKey(second);
    h.tick(steps);
    h.releaseKey(first);
    h.releaseKey(second);
    h.tick();
}

// Puts the player into the room's glitch warp and waits for the room it leads to.
bool intoTheWarp(harness::Harness& h, int leadsTo) {
    const std::string from = "room " + std::to_string(room);
    Entity* warp = firstOfKind(KIND_GLITCHWARP);
    if (!reached(warp && player(), "a glitch warp in " + from)) return false;
    player()->x = warp->x + 5;
    player()->y = warp->y + 5;
    waitForRoom(h, leadsTo, 8);
    return reached(room == leadsTo, "room " + std::to_string(leadsTo) + " by " + from + "'s warp");
}

}  // namespace

// Room 2 with the warp switch: a warp steered left inside the free disc and
// ended, which throws the player three times as far and rings it with glitch
// portals; the player put into one is flung about with its sound. Then a
// second warp steered left, down, and up until the noise throws it back to
// its start, and ended there; and a third steered left into the noise.
void warpNoiseAndPortals(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 2, 0);
    _GLOBAL_warp = true;
    inworld::tap(h, KEY_A);  // a warp on the ground
    inworld::hold(h, KEY_LEFT, 12);
    inworld::tap(h, KEY_A);  // ends it
    h.tick(2);
    Entity* portal = firstOfKind(KIND_GLITCHPORTAL);
    if (!reached(portal && player(), "glitch portals round the warp's end")) return;
    player()->x = portal->x + 5;
    player()->y = portal->y + 5;
    h.tick(4);
    enterRoom(h, 2, 0);
    h.tick(60);  // the portal's sound ends
    inworld::tap(h, KEY_A);
    const float startX = player()->x;
    inworld::hold(h, KEY_LEFT, 6);  // astride two columns
    inworld::hold(h, KEY_DOWN, 4);
    h.pressKey(KEY_UP);  // into two noise cells at once, and back
    for (int i = 0; i < 80 && player()->x != startX; ++i) h.tick();
    reached(player()->x == startX, "the second warp thrown back to its start");
    h.releaseKey(KEY_UP);
    h.tick(4);
    inworld::tap(h, KEY_A);
    playerLanded(h);
    inworld::tap(h, KEY_A);  // a third, steered left into the noise
    if (!reached(_GLOBAL_WARPING, "a third warp")) return;
    const float thirdStartX = player()->x;
    h.pressKey(KEY_LEFT);
    for (int i = 0; i < 80 && (i < 2 || player()->x != thirdStartX); ++i) h.tick();
    h.releaseKey(KEY_LEFT);
    inworld::tap(h, KEY_A);
    h.tick(20);
}

// The ghosts switch on (as the console's SET sets it); in room 39 the ghost
// catches the player, who steers it a little down, then left until it lets
// go and drifts back up and right to its home. Then a console's travel from
// the haunted room 75 draws room 77's ghost to its computer.
void ghostSteeredHome(harness::Harness& h) {
    enterWorld(h);
    _GLOBAL_ghosts = true;
    enterRoom(h, 39, 0);
    walkUntil(h, KEY_RIGHT, [] { return player()->ghost != 0; });
    if (!reached(player() && player()->ghost, "the player caught by the ghost")) return;
    holdBoth(h, KEY_LEFT, KEY_DOWN, 3);
    h.pressKey(KEY_LEFT);  // past 80 pixels from home: it lets go
    for (int i = 0; i < 150 && player() && player()->ghost; ++i) h.tick();
    h.releaseKey(KEY_LEFT);
    reached(player() && !player()->ghost, "the ghost let go");
    h.tick(100);
    enterRoom(h, 75, 0);
    if (!reached(openConsole(h), "a console opened in room 75")) return;
    typeLine(h, "travel hekwaritoz");
    waitForRoom(h, 77, 60);
    reached(playerLanded(h) && room == 77, "room 77 by TRAVEL");
    h.tick(60);
}

// Glitch warps touched: room 28's sends the player to room 29, whose warp,
// touched at once while the first one's sound still plays, sends it on to
// room 2 without a sound or a line of its own. Room 33's leads elsewhere
// while its scientist stands there; room 7's, touched during a warp, ends
// the warp, silences its hum and calls VANTU in room 35, whose warp leads
// back to room 7's second entry.
void glitchWarpsTouched(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, 28, 0);
    if (!intoTheWarp(h, 29)) return;
    playerLanded(h);
    if (!intoTheWarp(h, 2)) return;
    playerLanded(h);
    enterRoom(h, 33, 0);
    if (!intoTheWarp(h, 32)) return;
    playerLanded(h);
    enterRoom(h, 7, 0);
    player()->x = WARP_LEDGE_X;  // on the warp's ledge, a cell to its right
    player()->y = WARP_LEDGE_Y;
    h.tick(4);
    _GLOBAL_warp = true;
    inworld::tap(h, KEY_A);  // a warp on the ledge
    h.pressKey(KEY_LEFT);
    for (int i = 0; i < 30 && room == 7; ++i) h.tick();
    h.releaseKey(KEY_LEFT);
    _GLOBAL_warp = false;
    if (!reached(room == 35, "room 35 by room 7's warp during a warp")) return;
    playerLanded(h);
    h.tick(30);
    if (!intoTheWarp(h, 7)) return;
    reached(playerLanded(h), "back in room 7, landed");
}

// Room 2's floor, which no blast breaks: a mine dropped there (the player
// lifted clear of its blast by a magic block) sinks into it and leaves it
// whole.
void mineOnAHardFloor(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_bombs = true;
    _GLOBAL_magic = true;
    inworld::tap(h, KEY_A);
    for (int i = 0; i < 80 && !firstOfKind(KIND_BIGEXPLOSION); ++i) h.tick();
    reached(firstOfKind(KIND_BIGEXPLOSION), "the mine's blast on the floor");
    h.tick(8);
}

// Room 2's telephone answered with a key held from the first line, which
// hurries every line of the call; once the call has ended, the player,
// free again, walks on.
void callHurriedThenWalk(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    if (!reached(walkToTouch(h, KIND_TELEPHONE), "the telephone touched")) return;
    inworld::tap(h, KEY_A);
    h.pressKey(KEY_SPACE);
    for (int i = 0; i < 400 && (i < 4 || firstOfKind(KIND_TELEPHONECALL)); ++i) h.tick();
    h.releaseKey(KEY_SPACE);
    reached(!firstOfKind(KIND_TELEPHONECALL), "the hurried call ended");
    h.tick();
    inworld::hold(h, KEY_LEFT, 12);
    h.tick(4);
}

// In room 14's dark world a block rises with the player when the pizza is
// taken (the pizza put in the player's way): the blackout lands the block at
// once, and the blocks of the blackout ring out from the pizza.
void blackoutLandsMagic(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, 14, 0);
    _GLOBAL_doors = true;
    inworld::tap(h, KEY_A);  // a door in the player's cell
    for (int i = 0; i < 60 && (player()->jump || player()->falling); ++i) h.tick();
    h.tick(26);              // its unlock
    inworld::tap(h, KEY_A);  // into the dark world
    _GLOBAL_doors = false;
    if (!reached(_GLOBAL_DARKWORLD, "into the dark world")) return;
    walkUntil(h, KEY_RIGHT, [] { return player()->x >= 56; });  // off the door
    _GLOBAL_magic = true;
    inworld::tap(h, KEY_A);
    h.tick(8);
    Entity* prize = firstOfKind(KIND_PIZZAPRIZE);
    if (!reached(prize && player() && player()->travel, "the pizza, and the player on a block"))
        return;
    prize->x = player()->x - 5;
    prize->y = player()->y - 5;
    h.tick(24);
    reached(firstOfKind(KIND_BLACKBLOCK) && !player()->travel, "the blackout, the block landed");
}

}  // namespace traces::gaps
