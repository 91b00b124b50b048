// Sound ids of the flowers' songs: each the sound's id in the sound bank, 0
// until the loading scene fills it from the sound list (SoundList.cpp); each
// base frequency (Hz) is read back once its sound has loaded. Defined in
// GameGlobals.cpp. A new sound joins the header of its family, so that only
// the family's players compile again.
#pragma once

extern double _GLOBAL_la, _GLOBAL_yeah;
extern double _GLOBAL_laFreq, _GLOBAL_yeahFreq;
