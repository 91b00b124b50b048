// What the dark world's objects share: the tiles a blackout covers (and the
// dark world draws as noise), the five arpeggio voices, and the signed jitter
// that varies their sounds' pitches.
#pragma once

namespace darkworld {

constexpr int ARPEGGIO_VOICES = 5;

// Interior walls, block, vase, clod, lump, grave and the mulder frames.
constexpr bool inBlackoutSet(unsigned short tile) {
    return (tile >= 4661 && tile <= 4669) || tile == 4682 || tile == 4683 || (tile >= 4687 && tile <= 4689) ||
           (tile >= 4699 && tile <= 4710);
}

// The sound id of voice `index` (0 plays _GLOBAL_arpo1 ... 4 _GLOBAL_arpo5).
double arpeggioVoice(int index);
void stopArpeggioVoices();

// p = randomf(r), then q = randomf(r); p or -q as randomi(2) answers 0 or 1.
double signedJitter(double r);

}  // namespace darkworld
