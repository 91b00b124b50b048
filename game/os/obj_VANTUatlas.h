// obj_VANTUatlas: the operating system's dark figure in the world; kind 62,
// depth -1. Present only while the waterfalls switch is on. The upload
// object arms it (a black screen; in room 74 the room stops drawing tiles)
// and later clears shown; while both are set it sprays uploading bits.
// Depends on Entity, AtlasBit (the bits it gives off), the object factory
// and spr_DARKVANTU.
#pragma once

#include "Entity.h"

class obj_VANTUatlas : public Entity {
public:
    explicit obj_VANTUatlas(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char shown = 0;  // draws the figure
    unsigned char armed = 0;  // blacks out the screen
};
