// Scenarios of sounds and blocks no other scenario showed (ScenariosCaught.cpp):
// a door opened while a mine hums, and a blackout over a room whose top-left
// cell is a wall. Their lines are in Scenarios.cpp's table.
#pragma once

#include "harness/Harness.h"

namespace traces::caught {

void doorWhileAMineHums(harness::Harness& h);
void blackoutFromTheCorner(harness::Harness& h);

}  // namespace traces::caught
