// obj_computer: a computer, kind 55. ACTION at it (the player sets
// `activated`) records its room's terminal as discovered and opens one
// console terminal mid-screen. While the ghost timer runs it hums and gives
// off ghost bits; once the story has ended it bursts into two ghost blasts
// and is gone. Depends on Entity, the terminal table, obj_terminal, the
// ghost bits and blasts, the sound bank and spr_compu.
#pragma once

#include "Entity.h"

class obj_computer : public Entity {
public:
    explicit obj_computer(scQuorlsRoom* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    unsigned char activated = 0;  // set by the player's ACTION, cleared by a console's close
};
