// obj_laserbit: a laser bit, kind 48. Flies 6 pixels a step for up to 30
// steps, right when its direction is 0 and left otherwise; dies in water;
// kills the player on contact. Depends on Entity and spr_laserparticle.
#pragma once

#include "Entity.h"

class obj_laserbit : public Entity {
public:
    explicit obj_laserbit(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int life = 30;
    int direction = 0;  // 0 right; any other value (the left emitter writes 180) left
};
