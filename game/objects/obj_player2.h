// obj_player2: the player's spawn marker for entry position 1 (room-file code 51;
// keeps the kind 0xFFFF). Depends on obj_playerSpawnMarker.
#pragma once

#include "obj_playerSpawnMarker.h"

class obj_player2 : public obj_playerSpawnMarker {
public:
    explicit obj_player2(scQuorlsRoom* room) : obj_playerSpawnMarker(room, 1) {}
};
