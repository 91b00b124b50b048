// obj_instantshot: the instant hook, kind 34, for a player arriving from
// below by hookshot. In its first step it reaches the ceiling of its column
// (or the top of the tile grid, where a column has none), laying instant rope
// links, then pulls every player like an attached hook until one reaches it.
// Depends on Entity, obj_instantrope, obj_player and spr_hook.
#pragma once

#include "Entity.h"

class obj_instantshot : public Entity {
public:
    explicit obj_instantshot(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char attached = 0;
};
