// obj_pizzaprize: the pizza prize, kind 24. Invisible and inert until the
// dark world is on; a player touching it then marks its room's pizza slot for
// good, starts the blackout and holds still until the blackout ends. A prize
// whose slot is marked removes itself when its room is built. Depends on
// Entity, the pizza slots, obj_BLACKBLOCK and spr_pizzatime.
#pragma once

#include "Entity.h"

class obj_pizzaprize : public Entity {
public:
    explicit obj_pizzaprize(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
};
