// How many rows the game's tables hold, as the tests expect them: each count
// written out here once, never read from the table it checks, so that a test
// that counts a table fails when the table grows. A new row moves its count
// here, and the tests that hold the rows themselves (the bindings in
// ScriptApiTest) get the row too. The sounds' counts are in SoundCounts.h.
#pragma once

#include <cstddef>

// The native functions a script app finds in its globals.
constexpr size_t SCRIPT_BINDING_COUNT = 20;

// The rooms, indices 0 to 78.
constexpr size_t ROOM_COUNT = 79;
