// What the layers read and write of the game controller: the next room and
// entry position by which objects, terminals and the launcher ask for a room
// change, the player the room placed last, the frozen and resume flags, and
// the way back one room that the kill key and the player's death share.
// The controller itself (its four events, the music) is Game, built on top
// of every layer, which derives from this; the global `game` is the one.
// Depends on the room history, the room names and room_restart.
#pragma once

#include <cstdint>

class Entity;

// The entry positions that objects, terminals and the launcher set or test by
// name. A spawn marker places the player for 0, 1, 9, 8 and 7 (SpawnMarkers.h,
// the exit and door tables give the others); the room's placement brings it
// across an edge for 4, 5 and 6.
constexpr int32_t ENTRY_AT_START_MARKER = 0;  // the entry-0 marker: a new game, a story's end
constexpr int32_t ENTRY_AT_TERMINAL = 9;      // a terminal's or the launcher's travel
constexpr int32_t ENTRY_WALKING_ACROSS = 4;   // on foot across an edge
constexpr int32_t ENTRY_BY_MAGIC_BLOCK = 5;   // riding the magic block across an edge
constexpr int32_t ENTRY_BY_BOAT_OR_HOOK = 6;  // by boat or hook across an edge

// Whether `entry` brings the player across an edge (4, 5 or 6) rather than to
// a spawn marker.
constexpr bool entersAcrossAnEdge(int32_t entry) {
    return entry >= ENTRY_WALKING_ACROSS && entry <= ENTRY_BY_BOAT_OR_HOOK;
}

class GameControl {
public:
    // Room that should be current; -1 requests nothing.
    int32_t nextRoom = 0;
    // How the player enters the next room (the ENTRY_ names above).
    int32_t entryPosition = ENTRY_AT_START_MARKER;
    // The player created last by the room's placement or a spawn marker. Not
    // owned. The room clears it (onEntityFreed) when it frees that entity.
    Entity* player = nullptr;
    // While set, step and end step do nothing.
    uint8_t frozen = 0;
    // A set resume flag clears itself and frozen at the next step.
    uint8_t resume = 0;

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
};
