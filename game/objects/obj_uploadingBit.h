// obj_uploadingBit: an uploading bit, kind 89. Rises almost straight up for 5
// steps (or flies as its maker sets it), restarting the hum when made; one in
// sixteen leaves a glitch wave where it ends. Depends on AtlasBit,
// obj_glitchwave and the sound bank.
#pragma once

#include "AtlasBit.h"

// `speed` and `direction` come from AtlasBit, which the dark figure sets.
class obj_uploadingBit : public AtlasBit {
public:
    explicit obj_uploadingBit(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int life = 5;              // steps left
    unsigned char glitch = 0;  // leaves a glitch wave where it ends
};
