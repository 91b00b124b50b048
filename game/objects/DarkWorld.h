// What the dark world's objects share: the five arpeggio voices, and the
// signed jitter that varies their sounds' pitches. The tiles a blackout
// covers are the blackout set of the tile kinds (TileKinds.h).
#pragma once

namespace darkworld {

constexpr int ARPEGGIO_VOICES = 5;

// The sound id of voice `index` (0 plays _GLOBAL_arpo1 ... 4 _GLOBAL_arpo5).
double arpeggioVoice(int index);
void stopArpeggioVoices();

// p = randomf(r), then q = randomf(r); p or -q as randomi(2) answers 0 or 1.
double signedJitter(double r);

}  // namespace darkworld
