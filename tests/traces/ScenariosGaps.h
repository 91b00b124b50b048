// Scenarios of behaviour the other scenarios leave unseen (ScenariosGaps.cpp):
// warps steered into the noise and ended among glitch portals, a ghost
// steered away to the lower left and drifting home, the ghosts' pull in
// room 77, glitch warps touched one after the other, a rising magic block
// landed by a blackout, a mine on a floor it cannot break, and a telephone
// call hurried from its first line. Their lines are in Scenarios.cpp's table.
#pragma once

#include "harness/Harness.h"

namespace traces::gaps {

void warpNoiseAndPortals(harness::Harness& h);
void ghostSteeredHome(harness::Harness& h);
void glitchWarpsTouched(harness::Harness& h);
void blackoutLandsMagic(harness::Harness& h);
void mineOnAHardFloor(harness::Harness& h);
void callHurriedThenWalk(harness::Harness& h);

}  // namespace traces::gaps
