// The dark world's shared sounds and jitter.
#include "DarkWorld.h"

#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SoundIdsArpeggio.h"

namespace darkworld {

// Builds the table anew from the globals at each call, so it follows a sound id that changes. The
// index is not checked and must be 0 to 4.
double arpeggioVoice(int index) {
    const double voices[ARPEGGIO_VOICES] = {_GLOBAL_arpo1, _GLOBAL_arpo2, _GLOBAL_arpo3,
                                            _GLOBAL_arpo4, _GLOBAL_arpo5};
    return voices[index];
}

void stopArpeggioVoices() {
    for (int i = 0; i < ARPEGGIO_VOICES; ++i) ss_stopsound(arpeggioVoice(i));
}

double signedJitter(double r) {
    // Both draws are made before the sign is picked, so each call draws three times whichever one
    // it returns.
    const double p = randomf(r);
    const double q = randomf(r);
    return Randomizer::randomi(2) == 0 ? p : -q;
}

}  // namespace darkworld
