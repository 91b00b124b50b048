// Sound ids of the ghosts, the past self and the upload: each the sound's id
// in the sound bank, 0 until the loading scene fills it from the sound list
// (SoundList.cpp); each base frequency (Hz) is read back once its sound has
// loaded. Defined in GameGlobals.cpp. A ghost's hold and its letting go have
// headers of their own (SoundIdsGhostHold.h, SoundIdsGhostRelease.h). A new
// sound joins the header of its family, so that only the family's players
// compile again.
#pragma once

extern double _GLOBAL_haunt, _GLOBAL_ghostahh, _GLOBAL_kowkvvw, _GLOBAL_klshk, _GLOBAL_kvvvohhh;
extern double _GLOBAL_hauntFreq, _GLOBAL_kowkvvwFreq, _GLOBAL_kvvvohhhFreq;
