// The scenarios of the boats (ScenariosAfloat.cpp): the tools a rider
// launches from a sailing boat, and the boat that rides round room 42.
// Their lines are in Scenarios.cpp's table.
#pragma once

#include "harness/Harness.h"

namespace traces::afloat {

void boatTools(harness::Harness& h);
void ringOfTheSea(harness::Harness& h);

}  // namespace traces::afloat
