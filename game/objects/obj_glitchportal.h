// obj_glitchportal: a flickering glitch sprite that throws the player it
// touches to a random point of the screen and takes away the hooks and
// ropes; kind 8. It stays and works again on the next touch. The end of a
// warp scatters a few. Depends on Entity, obj_player and the glitch sprites.
#pragma once

#include "Entity.h"

class obj_glitchportal : public Entity {
public:
    explicit obj_glitchportal(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int pickTimer = 2;
    float alpha = 1.0f;
    float baseX = 0.0f;
    float baseY = 0.0f;
};
