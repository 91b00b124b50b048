// obj_ghostwave: a ghost wave, kind 10: a ten-step marker a ghost bit leaves
// behind. It keeps a glitch sprite (a new one every second step) and its
// flicker values but draws nothing. Depends on Entity and the glitch sprites.
#pragma once

#include "Entity.h"

class obj_ghostwave : public Entity {
public:
    explicit obj_ghostwave(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int pickTimer = 2;  // steps to the next glitch sprite
    float alpha = 1;
    int life = 10;
    int baseX = 0;
    int baseY = 0;
    int drawPeriod = 1;
    float grow = 1;
};
