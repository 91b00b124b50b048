// obj_magicropelength: a link of a magic block's glittering trail, kind 36.
// Vanishes at once inside a solid tile, when the player touches it, when its
// block ends or when the player reaches an instant shot. Depends on Entity
// and spr_magicrope.
#pragma once

#include "Entity.h"

class obj_magicropelength : public Entity {
public:
    explicit obj_magicropelength(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
};
