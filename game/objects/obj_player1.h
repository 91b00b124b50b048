// obj_player1: the player's spawn marker for entry position 0 (room-file code 50;
// keeps the kind 0xFFFF). Depends on obj_playerSpawnMarker.
#pragma once

#include "obj_playerSpawnMarker.h"

class obj_player1 : public obj_playerSpawnMarker {
public:
    explicit obj_player1(scQuorlsRoom* room) : obj_playerSpawnMarker(room, 0) {}
};
