// Sound ids of the replies of terminals, calls and apps (yes, no, oops): each
// the sound's id in the sound bank, 0 until the loading scene fills it from
// the sound list (SoundList.cpp). Defined in GameGlobals.cpp. A new sound
// joins the header of its family, so that only the family's players compile
// again.
#pragma once

extern double _GLOBAL_ok, _GLOBAL_uhuh, _GLOBAL_ope;
