// Sound ids of the player's steps, landings and climbs: each the sound's id in
// the sound bank, 0 until the loading scene fills it from the sound list
// (SoundList.cpp); each base frequency (Hz) is read back once its sound has
// loaded. Defined in GameGlobals.cpp. The rope, the hook's launch and the
// boats' fanfare have headers of their own (SoundIdsRope.h,
// SoundIdsHookLaunch.h, SoundIdsFanfare.h). A new sound joins the header of its
// family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_walk, _GLOBAL_impact, _GLOBAL_ascend;
extern double _GLOBAL_walkFreq;
