// Sound id of typing, on terminals, in calls and in apps: the sound's id in
// the sound bank, 0 until the loading scene fills it from the sound list
// (SoundList.cpp); its base frequency (Hz) is read back once it has loaded.
// Defined in GameGlobals.cpp. A new sound joins the header of its family, so
// that only the family's players compile again.
#pragma once

extern double _GLOBAL_type;
extern double _GLOBAL_typeFreq;
