// obj_DEADTERMINAL: the console of the ending; kind 57, depth -10. Types out
// its status text on black, takes a line of letters, answers every line with
// the same notice and saves, and ends the program 60 steps after Esc (save,
// "FRIGGLE NIPS", exit code 0). Depends on the shared terminal screen and
// texts, the sound bank, the saved state and the text drawers. No haunting, no network.
#pragma once

#include "Entity.h"
#include "TerminalCommands.h"

class obj_DEADTERMINAL : public Entity, public TerminalScreen {
public:
    explicit obj_DEADTERMINAL(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
};
