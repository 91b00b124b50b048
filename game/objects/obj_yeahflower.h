// obj_yeahflower: the flower that sings YEAH; kind 30.
#pragma once

#include "Flower.h"
#include "SoundIdsFlowers.h"

class obj_yeahflower : public Flower {
public:
    static constexpr Constants CONSTANTS{KIND_YEAHFLOWER, "YEAH", &_GLOBAL_yeah, &_GLOBAL_yeahFreq};

    explicit obj_yeahflower(RoomScene* room) : Flower(room, CONSTANTS) {}
};
