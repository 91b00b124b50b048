// Scenarios of behaviour the other scenarios leave unseen (ScenariosGaps.cpp):
// warps steered into the noise and ended among glitch portals, a ghost
// steered away to the lower left and drifting home, and the ghosts' pull in
// room 77. Their lines are in Scenarios.cpp's table.
#pragma once

#include "harness/Harness.h"

namespace traces::gaps {

void warpNoiseAndPortals(harness::Harness& h);
void ghostSteeredHome(harness::Harness& h);

}  // namespace traces::gaps
