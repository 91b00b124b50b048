// obj_terminal: the console terminal; kind 56, depth -10. Types out its text,
// takes a line of up to 30 characters and hands it to the command
// interpreter on Enter, haunts while the ghost timer runs, and closes with a
// countdown that saves, releases the computers and re-enters or leaves the
// room. A DATA command hands the steps to the save exchange until it ends
// or Esc cancels it. Depends on TerminalCommands, TerminalExchange, the
// sound bank, Game and the room.
#pragma once

#include "Entity.h"
#include "TerminalCommands.h"
#include "TerminalExchange.h"

// Prints "<label> TIME ELAPSED: <ms>" with the processor time since its
// previous call (0 on the first). A timing aid; nothing calls it.
void print_Elapsed(const char* label);

class obj_terminal : public Entity, public TerminalConsole {
public:
    explicit obj_terminal(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
    void ev_destroy() override;

    // The receiver and the socket of the save exchange.
    TerminalExchange exchange;

private:
    void revealAll();
    void transferStep();
    void closeStep();
    void closeActions();
};
