// obj_pizzaBackground: the flickering wall of pizza tiles of the ending,
// kind 86. Every few steps it shows another frame over the whole screen, or
// nothing. Depends on Entity and spr_SPECIALpizzaBackground.
#pragma once

#include "Entity.h"

class obj_pizzaBackground : public Entity {
public:
    explicit obj_pizzaBackground(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int graphic = 11;      // the frame drawn plus one; 11 draws nothing
    int changeTimer = 15;  // steps until the next change
};
