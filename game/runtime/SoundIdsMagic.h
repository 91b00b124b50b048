// Sound id of the magic block's summon: the sound's id in the sound bank, 0
// until the loading scene fills it from the sound list (SoundList.cpp).
// Defined in GameGlobals.cpp. A new sound joins the header of its family, so
// that only the family's players compile again.
#pragma once

extern double _GLOBAL_summon;
