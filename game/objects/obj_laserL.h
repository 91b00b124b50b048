// obj_laserL: a laser emitter, kind 46, whose bits fly left. Fires a laser
// bit every third step from its fifth on, unless water lies just to its
// right. Depends on Entity, obj_laserbit (LaserEmitter) and spr_laserl.
#pragma once

#include "Entity.h"

class obj_laserL : public Entity {
public:
    explicit obj_laserL(scQuorlsRoom* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int fireTimer = 5;  // steps until the next shot
};
