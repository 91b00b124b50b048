// obj_player5: the player's spawn marker for entry position 7 (room-file code
// 54; keeps the kind 0xFFFF). Depends on obj_playerSpawnMarker.
#pragma once

#include "obj_playerSpawnMarker.h"

class obj_player5 : public obj_playerSpawnMarker {
public:
    static constexpr Constants CONSTANTS = *spawn_marker_row(KIND_PLAYER5);

    explicit obj_player5(scQuorlsRoom* room) : obj_playerSpawnMarker(room, CONSTANTS) {}
};
