// Saved state: saveData writes the game-state globals into the shared-
// cartridge file (dat/o_o.ini above the application's folder, section Main)
// and the progress file (readme.ini beside the application, section
// numbers); loadData reads them back, re-randomises progress values that
// fail their marker test, and rewrites both files. Uses the GM INI store,
// Orvex::GoUpFoldersResource and the Randomizer. Creates a missing dat folder.
#pragma once

#include <climits>

void saveData();
void loadData();

// Key names of the 63 progress values, in saved order (PROGRESS_SLOTS).
extern const char* const PROGRESS_KEYS[63];

// A real from a file as an int: truncated toward zero, saturated to the int
// range (NaN gives 0).
int truncateSaturated(double value);
