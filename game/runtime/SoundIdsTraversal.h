// Sound ids of the player's steps and landings, the rope and the boats: each
// the sound's id in the sound bank, 0 until the loading scene fills it from
// the sound list (SoundList.cpp); each base frequency (Hz) is read back once
// its sound has loaded. Defined in GameGlobals.cpp. A new sound joins the
// header of its family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_rope1, _GLOBAL_rope2, _GLOBAL_rope3, _GLOBAL_walk, _GLOBAL_impact,
    _GLOBAL_fanfare, _GLOBAL_ascend;
extern double _GLOBAL_walkFreq, _GLOBAL_fanfareFreq;
