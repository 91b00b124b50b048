// The tests' counts of sounds (SoundCounts.h).
#include "harness/SoundCounts.h"

// Ids 0 to 91: a new sound takes id 92.
const size_t SOUND_COUNT = 92;

const size_t SOUND_FILE_COUNT = 82;

// Ids 0 to 72.
const size_t EFFECT_COUNT = 73;
