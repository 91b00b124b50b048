// VANTUprogram: a second program that runs the operating system on its own,
// without the game world: the engine, the sprites, both shaders, the sound
// bank with the game's sound list, and a VANTU that draws every frame. It
// sets no scene and makes no Game, so the launcher cannot enter the world
// from it. The standalone executable (VANTUprogramEntry.cpp) runs it.
// Depends on the engine, the sprite table, the sound bank and VANTU.
#pragma once

#include "StartingProgram.h"

class VANTU;

class VANTUprogram : public StartingProgram {
public:
    void beforeWindow() override;
    void begin() override;
    void update() override;
    void render() override;
    void end() override;
};

// The operating system the standalone program made.
extern VANTU* vantu;
