// Sound ids of the looping hums of computers, doors, mines and magic blocks:
// each the sound's id in the sound bank, 0 until the loading scene fills it
// from the sound list (SoundList.cpp); each base frequency (Hz) is read back
// once its sound has loaded. Defined in GameGlobals.cpp. A new sound joins the
// header of its family, so that only the family's players compile again.
#pragma once

extern double _GLOBAL_hum1, _GLOBAL_hum2, _GLOBAL_hum3, _GLOBAL_hum4, _GLOBAL_hum5;
extern double _GLOBAL_hum1Freq, _GLOBAL_hum3Freq, _GLOBAL_hum5Freq;
