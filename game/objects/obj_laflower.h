// obj_laflower: the flower that sings LA; kind 29.
#pragma once

#include "Flower.h"
#include "SoundIdsFlowers.h"

class obj_laflower : public Flower {
public:
    static constexpr Constants CONSTANTS{KIND_LAFLOWER, "LA", &_GLOBAL_la, &_GLOBAL_laFreq};

    explicit obj_laflower(RoomScene* room) : Flower(room, CONSTANTS) {}
};
