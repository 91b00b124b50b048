// obj_laserR: a laser emitter, kind 47, whose bits fly right. Fires a laser
// bit every third step from its fifth on, unless water lies just to its
// right. Depends on the shared emitter (LaserEmitter) and spr_laserr.
#pragma once

#include "LaserEmitter.h"

class obj_laserR : public LaserEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_LASERR, 0};

    explicit obj_laserR(RoomScene* room) : LaserEmitter(room, CONSTANTS) {}
};
