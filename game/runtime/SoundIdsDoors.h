// Sound ids of the doors: each the sound's id in the sound bank, 0 until the
// loading scene fills it from the sound list
// (SoundList.cpp); each base frequency (Hz) is read back once its sound has
// loaded. Defined in GameGlobals.cpp. A new sound joins the header of its
// family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_activate, _GLOBAL_unlock, _GLOBAL_doorway;
extern double _GLOBAL_unlockFreq;
