// Sound ids of the dark world, the pizza hunt and the noise: each the sound's
// id in the sound bank, 0 until the loading scene fills it from the sound list
// (SoundList.cpp); each base frequency (Hz) is read back once its sound has
// loaded. Defined in GameGlobals.cpp. A new sound joins the header of its
// family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_beep, _GLOBAL_hhh, _GLOBAL_bleeahh, _GLOBAL_hhaeelb, _GLOBAL_arps,
    _GLOBAL_arpo1, _GLOBAL_arpo2, _GLOBAL_arpo3, _GLOBAL_arpo4, _GLOBAL_arpo5, _GLOBAL_yum;
extern double _GLOBAL_beepFreq, _GLOBAL_hhhFreq, _GLOBAL_bleeahhFreq, _GLOBAL_hhaeelbFreq,
    _GLOBAL_arpoFreq;
