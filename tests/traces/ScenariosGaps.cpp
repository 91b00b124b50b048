// Scenarios of behaviour the other scenarios leave unseen (see
// ScenariosGaps.h). Each starts from the program's first tick, as those of
// Scenarios.cpp do.
#include "ScenariosGaps.h"

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "harness/Keys.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::gaps {

using namespace inworld;

namespace {

// Holds two keys together for `steps` ticks.
void holdBoth(harness::Harness& h, int first, int second, int steps) {
    h.pressKey(first);
    h.pressKey(second);
    h.tick(steps);
    h.releaseKey(first);
    h.releaseKey(second);
    h.tick();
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
    if (Entity* portal = firstOfKind(KIND_GLITCHPORTAL)) {
        player()->x = portal->x + 5;
        player()->y = portal->y + 5;
    }
    h.tick(4);
    enterRoom(h, 2, 0);
    h.tick(60);  // the portal's sound ends
    inworld::tap(h, KEY_A);
    const float startX = player()->x;
    inworld::hold(h, KEY_LEFT, 6);  // astride two columns
    inworld::hold(h, KEY_DOWN, 4);
    h.pressKey(KEY_UP);  // into two noise cells at once, and back
    for (int i = 0; i < 80 && player()->x != startX; ++i) h.tick();
    h.releaseKey(KEY_UP);
    h.tick(4);
    inworld::tap(h, KEY_A);
    playerLanded(h);
    inworld::tap(h, KEY_A);  // a third, steered left into the noise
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
    holdBoth(h, KEY_LEFT, KEY_DOWN, 3);
    h.pressKey(KEY_LEFT);  // past 80 pixels from home: it lets go
    for (int i = 0; i < 150 && player() && player()->ghost; ++i) h.tick();
    h.releaseKey(KEY_LEFT);
    h.tick(100);
    enterRoom(h, 75, 0);
    if (!openConsole(h)) return;
    typeLine(h, "travel hekwaritoz");
    waitForRoom(h, 77, 60);
    playerLanded(h);
    h.tick(60);
}

}  // namespace traces::gaps
