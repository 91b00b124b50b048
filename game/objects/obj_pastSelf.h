// obj_pastSelf: the burst where the player last died; kind 92. Made by the
// room's player placement while a past self is due (and by the kill key in
// the hidden rooms); its create event sends out 128 bits from the death
// point and destroys it at once, so it is drawn only when made during
// Game's step. Depends on Entity, obj_pastSelfBit, the room's shake and
// spr_deathscientist.
#pragma once

#include "Entity.h"

class obj_pastSelf : public Entity {
public:
    explicit obj_pastSelf(RoomScene* room);

    void ev_create() override;
    void ev_endstep() override {}
    void ev_draw() override;
};
