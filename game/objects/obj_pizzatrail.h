// obj_pizzatrail: the pizza trail, kind 14. A visible closed door that, in
// every room and every step (warps and the dark world too), sets the strange
// climes' second track by the player's distance: full on the spot, silent
// from 100 pixels. Depends on Entity and the ambient music table.
#pragma once

#include "Entity.h"

class obj_pizzatrail : public Entity {
public:
    explicit obj_pizzatrail(RoomScene* room);

    void ev_step() override;
    void ev_draw() override;
};
