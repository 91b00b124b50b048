// obj_laserR: a laser emitter, kind 47, whose bits fly right. Fires a laser
// bit every third step from its fifth on, unless water lies just to its
// right. Depends on Entity, obj_laserbit (LaserEmitter) and spr_laserr.
#pragma once

#include "Entity.h"

class obj_laserR : public Entity {
public:
    explicit obj_laserR(scQuorlsRoom* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int fireTimer = 5;  // steps until the next shot
};
