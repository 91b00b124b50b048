// obj_player2: the player's spawn marker for entry position 1 (room-file code
// 51; keeps the kind 0xFFFF). It clears away hooks and rope links as its
// player appears. Depends on obj_playerSpawnMarker and the room's list.
#pragma once

#include "obj_playerSpawnMarker.h"
#include "scQuorlsRoom.h"

class obj_player2 : public obj_playerSpawnMarker {
public:
    static constexpr Constants CONSTANTS = *spawn_marker_row(KIND_PLAYER2);

    explicit obj_player2(scQuorlsRoom* room) : obj_playerSpawnMarker(room, CONSTANTS) {}

protected:
    void placed(obj_player*) override {
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == 32 || e->kind == 33) e->instance_destroy();
    }
};
