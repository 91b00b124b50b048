// Sound ids of the voices of telephones and speeches: each the sound's id in
// the sound bank, 0 until the loading scene fills it from the sound list
// (SoundList.cpp); each base frequency (Hz) is read back once its sound has
// loaded. Defined in GameGlobals.cpp. A new sound joins the header of its
// family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_ooh, _GLOBAL_talk1, _GLOBAL_talk2, _GLOBAL_talk3, _GLOBAL_talk4;
extern double _GLOBAL_oohFreq, _GLOBAL_talk1Freq, _GLOBAL_talk2Freq, _GLOBAL_talk3Freq,
    _GLOBAL_talk4Freq;
