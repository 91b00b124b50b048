// obj_BLACKBLOCK: the blackout, kind 2. Made when a pizza is taken in the dark
// world: blacks out the screen, covers every blackout-set tile with a pizza
// block and, once the last block has gone, ends the dark world and brings the
// room's objects back. The tiles its blocks set stay for the room's life.
// Depends on Entity, the room's tiles and list, obj_pizzablock,
// obj_pizzascreen, the magic block's life and the sound bank.
#pragma once

#include "Entity.h"

class obj_BLACKBLOCK : public Entity {
public:
    explicit obj_BLACKBLOCK(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

private:
    void endDarkWorld();
};
