// The start-up the game's program and the standalone operating system share:
// from the engine's begin to the atlas's sprites, the two shaders, the input
// devices, the renderer with the window's title, the frame rate and the
// display. What sets the two apart is the title and the lines each prints
// of it; each program seeds, adds its keys and goes on with its own scenes
// around this. Depends on the engine and the sprite table.
#pragma once

#include "Orvex-Program.h"

class StartingProgram : public Orvex::Program {
public:
    int megaProgramID = 0;

protected:
    // What a program prints of its start-up.
    struct StartupLog {
        bool shaderPrograms;   // "program is N" after each shader is built
        bool rendererKind;     // "Creating OpenGL N renderer."
        bool failureEndsLine;  // a shader that cannot be built: its line ends
    };

    // The shared part of begin, run where the program's own begin reaches it.
    void startEngine(const char* title, const StartupLog& log);
};
