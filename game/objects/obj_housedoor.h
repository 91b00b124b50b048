// obj_housedoor: a house door, kind 66. The door's behaviour with its own
// table and music rooms (24, which it silences while the music is held, 43,
// 32); its step animates before it hums, and it logs "DO THE DOOR" when it
// opens. Depends on Entity and the door helpers (DoorActions).
#pragma once

#include "Door.h"

class obj_housedoor : public Door {
public:
    static constexpr Constants CONSTANTS{KIND_HOUSEDOOR, house_door_table, true, "DO THE DOOR"};

    explicit obj_housedoor(RoomScene* room) : Door(room, CONSTANTS) {}
};
