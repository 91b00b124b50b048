// For tests that drive the real program into the world: runs the start-up
// (black frame, loading scene, first desktop frame) and enters Game's start
// room as the launcher's INIT does, without its thirty-frame listing.
#pragma once

#include "Game.h"
#include "GameGlobals.h"
#include "Orvex-GL.h"
#include "VANTU.h"
#include "VANTU_WorldEntry.h"
#include "harness/Harness.h"

namespace ostest {

// After h.launch(): afterwards the start room is current (entry position 0).
inline void enterWorldFromDesktop(harness::Harness& h) {
    for (int i = 0; i < 8 && (VANTUINSTANCE == nullptr || VANTUINSTANCE->worldActive); ++i)
        h.tick();
    // INIT leaves the window's clear colour black as it goes: the world draws
    // over it, and the desktop's own colour would show around the rooms.
    glClearColor(0, 0, 0, 1);
    gotoroom(game->nextRoom);
    for (int i = 0; i < 4 && __quorlsroom == nullptr; ++i) h.tick();
}

// Asks for the world as the launcher's INIT leaves it, with `room` as the
// next room at entry 0; it begins at the next ticks. No desktop frame needed.
inline void enterWorldByFlags(int room) {
    game->nextRoom = room;
    game->entryPosition = 0;
    game->resume = 1;
    VANTUINSTANCE->worldActive = 1;
    VANTUINSTANCE->firstWorldEntry = 0;
    SCENE_IS_GAME = true;
}

}  // namespace ostest
