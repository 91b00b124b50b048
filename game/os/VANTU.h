// The operating-system object, as a minimal shell: it holds only the
// world-active flag that decides each frame whether the game world (set) or
// the operating system (clear) owns the frame. The operating-system work
// (boot, desktop, apps, dialogs) fills this class in later; until then the
// flag is created set, so the world runs from the first update.
#pragma once

#include <cstdint>

class VANTU {
public:
    VANTU();

    // One operating-system frame; the shell has no desktop yet, so it only
    // answers 1 as the real one does.
    int run();

    // Set: the current scene runs and draws. Clear: the operating system does.
    uint8_t worldActive;
};

// The one operating-system object; null until the program creates it.
extern VANTU* VANTUINSTANCE;
