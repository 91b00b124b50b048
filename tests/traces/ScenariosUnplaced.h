// Scenarios of the object kinds that no room places and no other object
// makes (ScenariosUnplaced.cpp): the right-facing laser emitter, the
// operating system's black block and the bare typed speech, each made in a
// room the player is in. Their lines are in Scenarios.cpp's table.
#pragma once

#include "harness/Harness.h"

namespace traces::unplaced {

void lasersRight(harness::Harness& h);
void blocksAndSpeeches(harness::Harness& h);

}  // namespace traces::unplaced
