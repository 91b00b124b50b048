// obj_WHITEBLOCK: a block that falls 10 pixels a step down the screen,
// wraps to the top and flickers; kind 13. Depends on Entity and
// spr_interiorbox.
#pragma once

#include "Entity.h"

class obj_WHITEBLOCK : public Entity {
public:
    explicit obj_WHITEBLOCK(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
};
