// obj_computer: a computer, kind 55. ACTION at it (the player sets
// `activated`) records its room's terminal as discovered and opens one
// console terminal mid-screen. While the ghost timer runs it hums and gives
// off ghost bits; once the story has ended it bursts into two ghost blasts
// and is gone. Depends on ConsoleOpener, the terminal table, obj_terminal, the
// ghost bits and blasts, the sound bank and spr_compu.
#pragma once

#include "ConsoleOpener.h"

// `activated` comes from ConsoleOpener: the player sets it, a console's close
// clears it.
class obj_computer : public ConsoleOpener {
public:
    explicit obj_computer(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
};
