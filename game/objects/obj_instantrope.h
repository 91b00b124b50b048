// obj_instantrope: a link of the instant hook's rope, kind 35 (never in room
// files). Gone when a player touches it. Depends on Entity and spr_rope.
#pragma once

#include "Entity.h"

class obj_instantrope : public Entity {
public:
    explicit obj_instantrope(RoomScene* room);

    void ev_step() override;
    void ev_draw() override;
};
