// obj_uploadingBit: an uploading bit, kind 89. Rises almost straight up for 5
// steps (or flies as its maker sets it), restarting the hum when made; one in
// sixteen leaves a glitch wave where it ends. Depends on Entity,
// obj_glitchwave and the sound bank.
#pragma once

#include "Entity.h"

class obj_uploadingBit : public Entity {
public:
    explicit obj_uploadingBit(scQuorlsRoom* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float speed = 4.0f;
    float direction = 90.0f;  // degrees, 0 to the right, 90 up
    int life = 5;             // steps left
    unsigned char glitch = 0; // leaves a glitch wave where it ends
};
