// obj_player1: the player's spawn marker for entry position 0 (room-file code
// 50; keeps the kind 0xFFFF). In rooms 5, 6 and 8 its player begins by
// rising to the ceiling. Depends on obj_playerSpawnMarker and obj_player.
#pragma once

#include "GameGlobals.h"
#include "obj_player.h"
#include "obj_playerSpawnMarker.h"

class obj_player1 : public obj_playerSpawnMarker {
public:
    static constexpr Constants CONSTANTS = *spawn_marker_row(KIND_PLAYER1);

    explicit obj_player1(scQuorlsRoom* room) : obj_playerSpawnMarker(room, CONSTANTS) {}

protected:
    void placed(obj_player* player) override {
        if (room == 5 || room == 6 || room == 8) player->jump = player->reel = 1;
    }
};
