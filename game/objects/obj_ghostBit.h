// obj_ghostBit: a ghost bit, kind 90: a short-lived particle that rises from
// a computer while the ghost timer runs and leaves a ghost wave at each new
// place. Made while the player is computing, it vanishes at once. Depends on
// Entity, obj_ghostwave and spr_GHOSTBLAST2.
#pragma once

#include "Entity.h"

class obj_ghostBit : public Entity {
public:
    explicit obj_ghostBit(scQuorlsRoom* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float direction = 90;  // degrees, 90 up the screen
    float speed = 4;
    int life = 5;          // steps left
    float tint = 1;
    float alpha = 1;
};
