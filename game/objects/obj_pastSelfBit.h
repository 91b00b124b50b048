// obj_pastSelfBit: a particle of the past self's burst; kind 87. It flies
// straight on and leaves a glitch wave in each cell it passes that has none.
// Depends on Entity, obj_glitchwave and spr_laserparticle.
#pragma once

#include "Entity.h"

class obj_pastSelfBit : public Entity {
public:
    explicit obj_pastSelfBit(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float speed = 4.0f;
    float direction = 0.0f;  // degrees, 0 right, 90 up
    int life = 240;          // steps left
    float hspeed = 0.0f;
    float vspeed = 0.0f;
};
