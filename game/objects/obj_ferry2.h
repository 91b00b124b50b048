// obj_ferry2: a boat's spawn point for entry position 1 (room-file code 42);
// see obj_ferry1.h.
#pragma once

#include "BoatSpawnPoint.h"
#include "obj_ferry.h"

class obj_ferry2 : public BoatSpawnPoint {
public:
    static constexpr Constants CONSTANTS{KIND_FERRY2, 1};

    explicit obj_ferry2(RoomScene* room) : BoatSpawnPoint(room, CONSTANTS) {}

protected:
    Entity* makeBoat() override { return new obj_ferry(ownerRoom); }
};
