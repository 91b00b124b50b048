// The explosions' pitch draw. See ExplosionPitch.h.
#include "ExplosionPitch.h"

#include <cmath>

#include "Randomizer.h"
#include "SoundIdsExplosions.h"

// The offset is a share of the base f, not of the scaled pitch. With f = 1000, k = 1.1 and p = 200
// taken as negative, the result is 1100 - 200 = 900.
float explosion_pitch() {
    const double f = _GLOBAL_glorpFreq;
    const double factors[] = {1.0, 0.9, 1.1};
    const double k = factors[Randomizer::randomi(3)];
    const double p = f * randomf(0.3);
    const double q = f * randomf(0.3);
    const double taken = Randomizer::randomi(2) == 0 ? -p : q;
    return static_cast<float>(std::floor(k * f + taken));
}
