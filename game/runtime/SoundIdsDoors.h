// Sound ids of doors, summons and the room's twinkle: each the sound's id in
// the sound bank, 0 until the loading scene fills it from the sound list
// (SoundList.cpp); each base frequency (Hz) is read back once its sound has
// loaded. Defined in GameGlobals.cpp. A new sound joins the header of its
// family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_activate, _GLOBAL_unlock, _GLOBAL_doorway, _GLOBAL_summon, _GLOBAL_twinkle;
extern double _GLOBAL_unlockFreq;
