// obj_scientistK: an animated scientist, kind 73, that loops the noise voice
// at a random pitch for as long as nothing else stops it. Depends on Entity
// and the sound bank.
#pragma once

#include "Entity.h"

class obj_scientistK : public Entity {
public:
    explicit obj_scientistK(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float pitchOffset = 0.0f;
    float xscale = 1.0f;
};
