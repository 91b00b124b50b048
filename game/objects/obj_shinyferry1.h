// obj_shinyferry1: the shiny boat's spawn point for entry position 0
// (room-file code 44); see obj_ferry1.h.
#pragma once

#include "BoatSpawnPoint.h"
#include "obj_shinyferry.h"

class obj_shinyferry1 : public BoatSpawnPoint {
public:
    static constexpr Constants CONSTANTS{KIND_SHINYFERRY1, 0};

    explicit obj_shinyferry1(RoomScene* room) : BoatSpawnPoint(room, CONSTANTS) {}

protected:
    Entity* makeBoat() override { return new obj_shinyferry(ownerRoom); }
};
