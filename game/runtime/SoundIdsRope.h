// Sound ids of the hook's rope, its throw and its length: each the sound's id
// in the sound bank, 0 until the loading scene fills it from the sound list
// (SoundList.cpp). Defined in GameGlobals.cpp. A new sound joins the header of
// its family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_rope1, _GLOBAL_rope3;
