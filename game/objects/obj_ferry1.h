// obj_ferry1, obj_ferry2, obj_shinyferry1: the boats' spawn points (room-file
// codes 41, 42, 44). Each makes its boat where it stands when the room is
// entered at its entry position (0, 1, 0) and leaves otherwise; once built
// they keep the kind 0xFFFF. Depends on the shared spawn point
// (BoatSpawnPoint) and the boats.
#pragma once

#include "BoatSpawnPoint.h"
#include "obj_ferry.h"

class obj_ferry1 : public BoatSpawnPoint {
public:
    static constexpr Constants CONSTANTS{KIND_FERRY1, 0};

    explicit obj_ferry1(RoomScene* room) : BoatSpawnPoint(room, CONSTANTS) {}

protected:
    Entity* makeBoat() override { return new obj_ferry(ownerRoom); }
};
