// The scenarios of the player's own moves (ScenariosPlayer.cpp): escalators,
// warps from the ground, an escalator and a boat, a jump off a deck, the
// noise blocks and their hum, a death within the grace; no warp in the
// story's last stage, a turn while reeling, a warp ended off a magic
// block. Their lines are in Scenarios.cpp's table.
#pragma once

#include <string>

#include "harness/Harness.h"

namespace traces::moves {

void escalatorAndWarps(harness::Harness& h);
void boatJumpAndWarp(harness::Harness& h);
void noiseAndGrace(harness::Harness& h);
std::string lastStage();
void noWarpInTheLastStage(harness::Harness& h);
void turnWhileReeling(harness::Harness& h);
void warpOffTheMagicBlock(harness::Harness& h);

}  // namespace traces::moves
