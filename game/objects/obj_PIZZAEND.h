// obj_PIZZAEND: the end marker of the pizza hunt, kind 15. Invisible; its
// presence alone changes what Game and the shiny boat do. Depends on Entity.
#pragma once

#include "Entity.h"

class obj_PIZZAEND : public Entity {
public:
    explicit obj_PIZZAEND(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
};
