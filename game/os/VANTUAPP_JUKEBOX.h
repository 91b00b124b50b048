// VANTUAPP_JUKEBOX: browses the sound effects, shows the id in large
// digits with the name and frequency, plays and stops them and steps their
// frequency; the base app restores the frequencies on close. No exit button:
// it ends through the shell's force-quit dialog. Uses the sound bank.
#pragma once

#include <cstdint>

#include "VANTUAPP.h"

class VANTUAPP_JUKEBOX : public VANTUAPP {
public:
    VANTUAPP_JUKEBOX();
    void open() override;
    void run() override;
    void close() override;

    int32_t soundIndex = 0;
    int32_t playingSound = 0;
};

// The index steps and frequency steps the buttons take.
int32_t jukeboxStep(int32_t index, int32_t delta);
double jukeboxLowerFrequency(double hz);
double jukeboxRaiseFrequency(double hz);
