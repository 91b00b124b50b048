// obj_glitchwave: a flickering glitch sprite that lives 10 steps, centred on
// the point it was created at; kind 9. Past-self bits and upload bits leave
// trails of them. Depends on Entity and the glitch sprites.
#pragma once

#include "Entity.h"

class obj_glitchwave : public Entity {
public:
    explicit obj_glitchwave(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int pickTimer = 2;
    float alpha = 1.0f;
    int life = 10;
    float baseX = 0.0f;
    float baseY = 0.0f;
    int drawPeriod = 1;  // drawn only on steps it divides
};
