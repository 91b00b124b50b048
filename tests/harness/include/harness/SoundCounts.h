// How many sounds the game's tables hold, as the tests expect them: each
// count written out here once, never read from the table it checks, so that a
// test that counts a table fails when the table grows. A new sound moves these
// counts and SoundBankTest's list; they stand apart from TableCounts.h so that
// a new sound recompiles only the tests that count sounds.
#pragma once

#include <cstddef>

// The sound list's rows, ids 0 to 91: a new sound takes id 92.
constexpr size_t SOUND_COUNT = 92;

// The sound files (data/sounds/manifest.txt's rows): fewer than the sounds,
// as some sounds share a file.
constexpr size_t SOUND_FILE_COUNT = 82;

// The sound effects, ids 0 to 72, the first rows of the sound list: the
// sounds a script app and the jukebox reach.
constexpr size_t EFFECT_COUNT = 73;
