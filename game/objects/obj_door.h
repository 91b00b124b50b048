// obj_door: a door, kind 65. Hums while it stands, turns its room's track
// up as the player nears (rooms 28, 20, 40), and on ACTION from a player
// inside it leads to the room of its table, once its five-step grace has run
// out. Gone at creation at story counter 4. Depends on Entity and the door
// helpers (DoorActions).
#pragma once

#include "Door.h"

class obj_door : public Door {
public:
    static constexpr Constants CONSTANTS{KIND_DOOR, door_table, false, nullptr};

    explicit obj_door(RoomScene* room) : Door(room, CONSTANTS) {}
};
