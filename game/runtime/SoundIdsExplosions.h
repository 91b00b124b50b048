// Sound ids of the explosions: each the sound's id in the sound bank, 0 until
// the loading scene fills it from the sound list (SoundList.cpp); each base
// frequency (Hz) is read back once its sound has loaded. Defined in
// GameGlobals.cpp. A new sound joins the header of its family, so that only
// the family's players compile again.
#pragma once

extern double _GLOBAL_glorp, _GLOBAL_glorp1, _GLOBAL_glorp2, _GLOBAL_glorp3, _GLOBAL_glorp4,
    _GLOBAL_glorp5;
extern double _GLOBAL_glorpFreq;
