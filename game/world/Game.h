// The single game controller: room requests (next room and entry position),
// pause and quit, the kill key through the room history, the ghost timer, the
// shaking of the dark world and of warps, the per-room music with its
// cross-fades, and the pause overlay. It is not an entity: the program runs
// its four events itself. Depends on the room scene, the sound bank, the saved
// state and the helper functions. What the layers below read and write of
// it (the room requests, the player, the flags, the way back) is its base
// GameControl's.
#pragma once

#include "GameControl.h"

class Game : public GameControl {
public:
    void ev_create();
    void ev_step();
    void ev_endstep();
    void ev_draw();

private:
    // The step's phases, in the order it runs them.
    void clearWholeDisplay();
    void countDownGhostTimer();
    void shakeDarkWorldAndWarps();
    void pauseKey();
    void resumeKeys();
    void killKey();
    void killInHiddenRoom(const char* caseLine, const char* perPlayer, const char* popLine,
                          const char* nommusLine);
    void music();
};
