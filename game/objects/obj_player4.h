// obj_player4: the player's spawn marker for entry position 8 (room-file code
// 53; keeps the kind 0xFFFF). Depends on obj_playerSpawnMarker.
#pragma once

#include "obj_playerSpawnMarker.h"

class obj_player4 : public obj_playerSpawnMarker {
public:
    static constexpr Constants CONSTANTS = *spawn_marker_row(KIND_PLAYER4);

    explicit obj_player4(scQuorlsRoom* room) : obj_playerSpawnMarker(room, CONSTANTS) {}
};
