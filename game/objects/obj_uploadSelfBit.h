// obj_uploadSelfBit: an upload bit, kind 88. Flies straight out of the burst,
// leaves a glitch wave in nearly every cell it passes and reveals the map
// objects it touches; when at most four are left the whole map but the
// house grid is shown. Depends on Entity, the pizza map and obj_glitchwave.
#pragma once

#include "Entity.h"

class obj_uploadSelfBit : public Entity {
public:
    explicit obj_uploadSelfBit(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float speed = 12.0f;
    float direction = 0.0f;  // degrees, 0 to the right, 90 up
    int life = 240;          // steps left

    // Glitch waves made by upload bits in this run.
    static int glitchWavesMade;
};
