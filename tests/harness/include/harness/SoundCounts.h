// How many sounds the game's tables hold, as the tests expect them: each
// count written out once (SoundCounts.cpp), never read from the table it
// checks, so that a test that counts a table fails when the table grows. A
// new sound moves these counts and SoundBankTest's list. The values are in a
// shared library of their own (quorls_sound_counts), so that a new sound
// compiles that one source and relinks none of the tests that count sounds.
#pragma once

#include <cstddef>

// The sound list's rows, ids 0 to SOUND_COUNT - 1: a new sound takes id
// SOUND_COUNT.
extern const size_t SOUND_COUNT;

// The sound files (data/sounds/manifest.txt's rows): fewer than the sounds,
// as some sounds share a file.
extern const size_t SOUND_FILE_COUNT;

// The sound effects, the first rows of the sound list: the sounds a script
// app and the jukebox reach.
extern const size_t EFFECT_COUNT;
