// The single game controller: room requests (next room and entry position),
// pause and quit, the kill key through the room history, the ghost timer, the
// shaking of the dark world and of warps, the per-room music with its
// cross-fades, and the pause overlay. It is not an entity: the program runs
// its four events itself. Depends on the room scene, the sound bank, the saved
// state and the helper functions.
#pragma once

#include <cstdint>
#include <string>

class Entity;

class Game {
public:
    // Room that should be current; -1 requests nothing.
    int32_t nextRoom = 0;
    // How the player enters the next room: 0, 1, 9, 8, 7 spawn markers;
    // 4 walking, 5 magic block, 6 boat or hook across an edge.
    int32_t entryPosition = 0;
    // The player created last by the room's placement or a spawn marker. Not
    // owned. The room clears it (onEntityFreed) when it frees that entity.
    Entity* player = nullptr;
    // While set, step and end step do nothing.
    uint8_t frozen = 0;
    // A set resume flag clears itself and frozen at the next step.
    uint8_t resume = 0;

    void ev_create();
    void ev_step();
    void ev_endstep();
    void ev_draw();

    // The room calls this for every entity it frees (its freeing step and its
    // end), so that the player pointer never outlives the player.
    void onEntityFreed(const Entity* entity) {
        if (player == entity) player = nullptr;
    }

    // How a caller of backOneRoomOrRestart goes back: its own log lines at
    // each turn (null: none), and whether the same-room test follows a
    // restart for want of history too (the kill key) or only a pop (a death).
    struct WayBack {
        const char* noHistoryLine;    // before the restart for want of history
        const char* poppedPrefix;     // then the popped room's name and a newline
        const char* sameRoomLine;     // before the restart into the same room
        bool sameRoomAfterNoHistory;  // the same-room test follows that restart too
    };
    // Back one room, or the room again: the room history's top pair becomes
    // the next room and entry position and is popped; with no history the
    // room restarts. The end step changes only to another room, so the room
    // restarts when the room so chosen is this one.
    void backOneRoomOrRestart(const WayBack& way);

private:
    // The step's phases, in the order it runs them.
    void clearWholeDisplay();
    void countDownGhostTimer();
    void shakeDarkWorldAndWarps();
    void pauseKey();
    void resumeKeys();
    void killKey();
    void killInHiddenRoom(const char* caseLine, const char* perPlayer, const char* popLine,
                          const char* nommusLine);
    void music();
};

