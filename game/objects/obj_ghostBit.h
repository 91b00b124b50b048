// obj_ghostBit: a ghost bit, kind 90: a short-lived particle that rises from
// a computer while the ghost timer runs and leaves a ghost wave at each new
// place. Made while the player is computing, it vanishes at once. Depends on
// GhostParticle, obj_ghostwave and spr_GHOSTBLAST2.
#pragma once

#include "GhostParticle.h"

class obj_ghostBit : public GhostParticle<KIND_GHOSTBIT, 1> {
public:
    explicit obj_ghostBit(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float alpha = 1;
};
