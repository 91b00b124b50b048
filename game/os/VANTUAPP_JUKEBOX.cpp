// The jukebox app. See VANTUAPP_JUKEBOX.h.
#include "VANTUAPP_JUKEBOX.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "QuorlsSound.h"
#include "VANTU_API.h"
#include "VANTU_BigNumber.h"
#include "VANTU_Effects.h"

namespace {

// The single-precision 0.9 and 1 / 0.9, widened.
constexpr double LOWER_FACTOR = (double)0.9f;
// The quotient is rounded to single precision before widening, so one step down and one step up
// need not return to exactly the same frequency.
constexpr double RAISE_FACTOR = (double)(float)(1.0 / 0.9);

// Centres on column 16: a text of 8 characters starts at column 12, and an odd length rounds so
// that 5 characters start at 14.
void centredText(int row, const std::string& text) { _TEXT(16 - (int)text.size() / 2, row, text); }

}  // namespace

// Wraps once at either end, so the size of delta must not exceed VANTU_EFFECT_COUNT. Index 3 with
// delta -10 gives -7, which becomes VANTU_EFFECT_COUNT - 7.
int32_t jukeboxStep(int32_t index, int32_t delta) {
    int32_t next = index + delta;
    if (next < 0) next += VANTU_EFFECT_COUNT;
    if (next > VANTU_EFFECT_COUNT - 1) next -= VANTU_EFFECT_COUNT;
    return next;
}

// The floor of 1 here and the ceiling of 1e6 below keep repeated taps from running the frequency
// towards zero or without bound.
double jukeboxLowerFrequency(double hz) { return std::max(1.0, hz * LOWER_FACTOR); }
double jukeboxRaiseFrequency(double hz) { return std::min(1e6, hz * RAISE_FACTOR); }

VANTUAPP_JUKEBOX::VANTUAPP_JUKEBOX() {
    exitRequest = 0;
    native = 1;
    fullscreen = 0;
}

void VANTUAPP_JUKEBOX::open() { VANTUAPP::open(); }

void VANTUAPP_JUKEBOX::run() {
    _COLOR(0, 15);
    _ACTIVECOLOR(15, 10);
    _CLEAR();
    _COLOR(14, 0);
    _ACTIVECOLOR(15, 10);
    _RECT(6, 1, 20, 15);
    drawbignumber(7, 1, soundIndex / 10);
    drawbignumber(15, 1, soundIndex % 10);
    centredText(12, ss_getname(soundIndex));
    char frequency[32];
    snprintf(frequency, sizeof frequency, "%i Hz", (int)ss_getfreq(soundIndex));
    centredText(14, frequency);

    _COLOR(0, 15);
    _ACTIVECOLOR(15, 10);
    if (_BUTTON(2, 17, 13, 5, "  PLAY")) {
        // soundIndex moves on while browsing, so playingSound remembers which effect was started;
        // PLAY ends that one first and STOP acts on it, not on the effect shown.
        ss_stopsound(playingSound);
        playingSound = soundIndex;
        ss_playsound(soundIndex);
    }
    if (_BUTTON(17, 17, 13, 5, "  STOP")) ss_stopsound(playingSound);
    if (_BUTTON(2, 24, 13, 5, "    \x1B")) soundIndex = jukeboxStep(soundIndex, -1);
    if (_BUTTON(17, 24, 13, 5, "    \x1A")) soundIndex = jukeboxStep(soundIndex, 1);
    if (_BUTTON(2, 31, 13, 5, "  \x1B 10")) soundIndex = jukeboxStep(soundIndex, -10);
    if (_BUTTON(17, 31, 13, 5, "  10 \x1A")) soundIndex = jukeboxStep(soundIndex, 10);
    if (_BUTTON(2, 38, 5, 5, "-"))
        ss_setfreq(soundIndex, jukeboxLowerFrequency(ss_getfreq(soundIndex)));
    if (_BUTTON(9, 38, 14, 5, "   RESET")) ss_setfreq(soundIndex, 44100);
    if (_BUTTON(25, 38, 5, 5, "+"))
        ss_setfreq(soundIndex, jukeboxRaiseFrequency(ss_getfreq(soundIndex)));
}

void VANTUAPP_JUKEBOX::close() { VANTUAPP::close(); }
