// How many rows the game's tables hold, as the tests expect them: each count
// written out here once, never read from the table it checks, so that a test
// that counts a table fails when the table grows. A new row moves its count
// here, and the tests that hold the rows themselves (SoundBankTest's list,
// the bindings in ScriptApiTest) get the row too.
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

// The native functions a script app finds in its globals.
constexpr size_t SCRIPT_BINDING_COUNT = 20;

// The rooms, indices 0 to 78.
constexpr size_t ROOM_COUNT = 79;
