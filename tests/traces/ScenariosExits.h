// The screen-edge crossings (ScenariosExits.cpp): for each room of a range,
// the player beyond one edge in each mode of travel that edge tests, so that
// every cell of the exit table shows in some trace (the room reached, where
// the player lands, the restart, the wrap, the colour screen). Their lines
// are in Scenarios.cpp's table.
#pragma once

#include "ExitTable.h"
#include "harness/Harness.h"

namespace traces::exits {

void crossEdge(harness::Harness& h, ExitEdge edge, int firstRoom, int lastRoom);

template <ExitEdge Edge, int First, int Last>
void crossings(harness::Harness& h) {
    crossEdge(h, Edge, First, Last);
}

}  // namespace traces::exits
