// The programs' clock and start seed (see Orvex-WallTime.h).
#include "Orvex-WallTime.h"

#include <ctime>

namespace Orvex {

namespace {
// Clock and seed are read through replaceable values shared by the whole program; a null clock
// means the real one.
SteadyClock clock = nullptr;
// Kept apart from the value, so that 0 can be set too.
bool seedSet = false;
unsigned seedValue = 0;
}  // namespace

std::chrono::steady_clock::time_point steadyNow() {
    return clock ? clock() : std::chrono::steady_clock::now();
}

void setSteadyClock(SteadyClock replacement) { clock = replacement; }

unsigned startSeed() { return seedSet ? seedValue : static_cast<unsigned>(time(nullptr)); }

void setStartSeed(unsigned seed) {
    seedSet = true;
    seedValue = seed;
}

void clearStartSeed() { seedSet = false; }

}  // namespace Orvex
