// Sound ids of the word voices of the singers and the final speech: each the
// sound's id in the sound bank, 0 until the loading scene fills it from the
// sound list (SoundList.cpp); each base frequency (Hz) is read back once its
// sound has loaded. Defined in GameGlobals.cpp. A new sound joins the header
// of its family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_feed, _GLOBAL_me, _GLOBAL_u, _GLOBAL_kno, _GLOBAL_wut, _GLOBAL_i, _GLOBAL_luv,
    _GLOBAL_pizza, _GLOBAL_ii, _GLOBAL_will, _GLOBAL_eat, _GLOBAL_all, _GLOBAL_of, _GLOBAL_the,
    _GLOBAL_pi, _GLOBAL_zza, _GLOBAL_zaza, _GLOBAL_bkroo, _GLOBAL_vum;
extern double _GLOBAL_zazaFreq;
