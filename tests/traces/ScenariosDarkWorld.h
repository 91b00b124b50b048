// The scenarios of the dark world and the glitches (rows at the end of the
// table in Scenarios.cpp): magic blocks, mines and their explosions, the
// past self, the upload and the pizza map, and the pizza hunt's end.
#pragma once

#include <string>

#include "harness/Harness.h"

namespace traces::darkworld {

void magicMinesPastSelf(harness::Harness& h);
void pastSelfByKillKey(harness::Harness& h);
void magicInTheDarkWorld(harness::Harness& h);
void uploadPizzaMap(harness::Harness& h);
void pizzaHuntEnd(harness::Harness& h);

// The progress file the pizza hunt's end starts from.
std::string everyPizzaFound();

}  // namespace traces::darkworld
