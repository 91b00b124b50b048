// Sound ids of the 19 music tracks (each but no_disguise followed by its x
// twin): each the sound's id in the sound bank, 0 until the loading scene
// fills it from the sound list (SoundList.cpp); each base frequency (Hz) is
// read back once its sound has loaded. Defined in GameGlobals.cpp. A new sound
// joins the header of its family, so that only the family's players compile
// again.
#pragma once

extern double _GLOBAL_strangeclimes, _GLOBAL_xstrangeclimes, _GLOBAL_nodisguise,
    _GLOBAL_sciencehymn, _GLOBAL_xsciencehymn, _GLOBAL_harmonyzone, _GLOBAL_xharmonyzone,
    _GLOBAL_roroomsoms, _GLOBAL_xroroomsoms, _GLOBAL_wordbirds, _GLOBAL_xwordbirds,
    _GLOBAL_pillpops, _GLOBAL_xpillpops, _GLOBAL_parents, _GLOBAL_xparents, _GLOBAL_songofvantu,
    _GLOBAL_xsongofvantu, _GLOBAL_ssspaceburial, _GLOBAL_xssspaceburial;
extern double _GLOBAL_nodisguiseFreq;
