// obj_laserL: a laser emitter, kind 46, whose bits fly left. Fires a laser
// bit every third step from its fifth on, unless water lies just to its
// right. Depends on the shared emitter (LaserEmitter) and spr_laserl.
#pragma once

#include "LaserEmitter.h"

class obj_laserL : public LaserEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_LASERL, 180};

    explicit obj_laserL(RoomScene* room) : LaserEmitter(room, CONSTANTS) {}
};
