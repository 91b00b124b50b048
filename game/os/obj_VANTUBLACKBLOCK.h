// obj_VANTUBLACKBLOCK: an invisible glitch block; kind 4. Its events would
// flicker it and end in a black 10 x 10 square, but with its starting
// countdowns it stays waiting, and nothing makes it visible. Depends on
// Entity and spr_pizzatime.
#pragma once

#include "Entity.h"

class obj_VANTUBLACKBLOCK : public Entity {
public:
    explicit obj_VANTUBLACKBLOCK(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char flickering = 0;
    int blackCountdown = 0;
    int startCountdown = 0;
    unsigned char black = 0;
};
