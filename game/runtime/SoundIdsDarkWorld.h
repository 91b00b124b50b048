// Sound ids of the dark world and the pizza hunt: each the sound's id in the
// sound bank, 0 until the loading scene fills it from the sound list
// (SoundList.cpp); each base frequency (Hz) is read back once its sound has
// loaded. Defined in GameGlobals.cpp. The dark world's arpeggio and the noise
// have headers of their own (SoundIdsArpeggio.h, SoundIdsNoise.h). A new sound
// joins the header of its family, so that only the family's players compile
// again.
#pragma once

extern double _GLOBAL_beep, _GLOBAL_bleeahh, _GLOBAL_hhaeelb, _GLOBAL_arps, _GLOBAL_yum;
extern double _GLOBAL_beepFreq, _GLOBAL_bleeahhFreq, _GLOBAL_hhaeelbFreq;
