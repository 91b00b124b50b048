// obj_player3: the player's spawn marker for entry position 9 (room-file code
// 52; keeps the kind 0xFFFF). Depends on obj_playerSpawnMarker.
#pragma once

#include "obj_playerSpawnMarker.h"

class obj_player3 : public obj_playerSpawnMarker {
public:
    static constexpr Constants CONSTANTS = *spawn_marker_row(KIND_PLAYER3);

    explicit obj_player3(scQuorlsRoom* room) : obj_playerSpawnMarker(room, CONSTANTS) {}
};
