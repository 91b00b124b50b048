// obj_smallexplosion: a small explosion, kind 38. Lingers 15 steps,
// flickering, and kills the player on contact; sounds all five glorp voices
// at one pitch when made. Depends on Entity, the sound bank, the random
// generator and spr_smallexplode.
#pragma once

#include "Entity.h"

class obj_smallexplosion : public Entity {
public:
    explicit obj_smallexplosion(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int life = 15;
    float pitch = 0.0f;  // Hz
};
