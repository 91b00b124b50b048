// Sound ids of the dark world's arpeggio, its five voices and their shared
// base frequency: each the sound's id in the sound bank, 0 until the loading
// scene fills it from the sound list (SoundList.cpp); the frequency (Hz) is
// read back once the voices have loaded. Defined in GameGlobals.cpp. A new
// sound joins the header of its family, so that only the family's players
// compile again.
#pragma once

extern double _GLOBAL_arpo1, _GLOBAL_arpo2, _GLOBAL_arpo3, _GLOBAL_arpo4, _GLOBAL_arpo5;
extern double _GLOBAL_arpoFreq;
