// obj_scully: a three-frame figure, kind 82, a frame every 10 steps.
#pragma once

#include "Entity.h"

class obj_scully : public Entity {
public:
    explicit obj_scully(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int frameTimer = 10;
};
