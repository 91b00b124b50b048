// For tests that drive objects in the real program's rooms: one game for a
// whole suite, the world state each test starts from, keys held, pressed
// and tapped, a probe entity, and the room change that waits for a fresh
// scene of the room asked for.
#pragma once

#include <gtest/gtest.h>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "RoomNavigation.h"
#include "harness/Harness.h"
#include "scQuorlsRoom.h"

namespace inworld {

// A suite's one game, launched and ticked past the loading screen onto the
// desktop. A suite that reads no frames back starts it withoutFrames().
class GameSuite : public ::testing::Test {
protected:
    static harness::Options withoutFrames() {
        harness::Options options;
        options.captureFrames = false;
        return options;
    }
    static void SetUpTestSuite() { startGame(harness::Options()); }
    static void startGame(const harness::Options& options) {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        h->launch();
        h->tick(6);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }

    static inline harness::Harness* h = nullptr;
};

// The world as a test starts from: every world switch off, no computer in
// use, no warp under way, and no room history.
inline void clearWorldState() {
    for (const WorldSwitch& sw : WORLD_SWITCHES) *sw.on = false;
    _GLOBAL_COMPUTING = false;
    _GLOBAL_WARPING = false;
    _GLOBAL_ROOMS.clear();
    _GLOBAL_POSITIONS.clear();
}

// Holds a key for `steps` ticks; it is up again from the tick after.
inline void hold(harness::Harness& h, int key, int steps) {
    h.pressKey(key);
    h.tick(steps);
    h.releaseKey(key);
}
// The key is down for one tick (in which it counts as pressed) and up after.
inline void press(harness::Harness& h, int key) { hold(h, key, 1); }
// A press and one tick with the key up, so that the next press is a new one.
inline void tap(harness::Harness& h, int key) {
    press(h, key);
    h.tick();
}

constexpr unsigned short KIND_PROBE = 1000;

// A bare entity of any kind: it stands where a test puts it and does nothing.
class Probe : public Entity {
public:
    explicit Probe(RoomScene* room, unsigned short probeKind = KIND_PROBE) : Entity(room) {
        kind = probeKind;
    }
};

// True once the current room is a scene begun after the last changeRoom:
// the probe it left in the old scene is gone.
inline bool freshRoom() {
    if (!__quorlsroom) return false;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_PROBE) return false;
    return true;
}

// Sends the game to `target` at `entry` as Game's end step would (restarting
// the room when it is the current one) and ticks until a fresh scene of it
// has begun.
inline void changeRoom(harness::Harness& h, int target, int entry) {
    if (__quorlsroom) instance_create(0, 0, new Probe(__quorlsroom))->visible = 0;
    game->nextRoom = target;
    game->entryPosition = entry;
    if (room == target) room_restart();
    for (int i = 0; i < 8 && !(freshRoom() && room == target); ++i) h.tick();
    ASSERT_TRUE(freshRoom() && room == target) << "room " << target << " never began";
}

}  // namespace inworld
