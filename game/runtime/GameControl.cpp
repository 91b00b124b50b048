// The way back one room, shared by the kill key and the player's death.
// See GameControl.h.
#include "GameControl.h"

#include <cstdio>

#include "GameGlobals.h"
#include "RoomNames.h"
#include "RoomNavigation.h"

// Takes the newest room and entry position off the history as the next request, or restarts the
// current room when there is none.
void GameControl::backOneRoomOrRestart(const WayBack& way) {
    const bool noHistory = _GLOBAL_ROOMS.empty();
    if (noHistory) {
        if (way.noHistoryLine) puts(way.noHistoryLine);
        room_restart();
    } else {
        if (way.poppedPrefix)
            printf("%s%s\n", way.poppedPrefix, room_get_name(_GLOBAL_ROOMS.back()).c_str());
        nextRoom = (int32_t)_GLOBAL_ROOMS.back();
        entryPosition = (int32_t)_GLOBAL_POSITIONS.back();
        // Both stacks shrink together; only the room stack is tested for emptiness, so the
        // position stack must be just as long.
        _GLOBAL_ROOMS.pop_back();
        _GLOBAL_POSITIONS.pop_back();
    }
    if ((!noHistory || way.sameRoomAfterNoHistory) && nextRoom == room) {
        if (way.sameRoomLine) puts(way.sameRoomLine);
        room_restart();
    }
}
