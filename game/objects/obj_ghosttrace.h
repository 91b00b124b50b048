// obj_ghosttrace: a ghost trace, kind 11: a still glitch sprite that room
// files place where a haunting has been. Depends on Entity and the glitch
// sprites.
#pragma once

#include "Entity.h"

class obj_ghosttrace : public Entity {
public:
    explicit obj_ghosttrace(RoomScene* room);

    void ev_create() override;
    void ev_draw() override;

    float alpha = 1;
    int baseX = 0;
    int baseY = 0;
    int drawPeriod = 1;
    float yscale = 1;
};
