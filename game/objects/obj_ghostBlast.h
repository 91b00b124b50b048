// obj_ghostBlast: a ghost blast, kind 91. On its own it rises for five steps;
// with the course "RIGHT" or "LEFT" (computers and ghosts give it one) it
// flies sideways at 8 pixels a step until its life runs out or it leaves the
// screen. Made while the player is computing, it vanishes at once. Depends
// on GhostParticle and spr_GHOSTBLAST.
#pragma once

#include <string>

#include "GhostParticle.h"

class obj_ghostBlast : public GhostParticle<KIND_GHOSTBLAST, 128> {
public:
    explicit obj_ghostBlast(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    std::string course;  // "NO", "RIGHT" or "LEFT"
    float alpha = 1;
};
