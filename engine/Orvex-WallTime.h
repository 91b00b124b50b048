// What the programs take from the wall clock: the steady clock that their
// time limits run on, and the seed their random generators start from. Both
// are the real ones unless a test harness puts in its own, so that a scripted
// run can be repeated exactly. Main thread only.
#pragma once

#include <chrono>

namespace Orvex {

using SteadyClock = std::chrono::steady_clock::time_point (*)();

// The steady clock's time now (std::chrono::steady_clock unless replaced).
std::chrono::steady_clock::time_point steadyNow();
// Replaces the clock; null puts the real one back.
void setSteadyClock(SteadyClock clock);

// The seed a program starts its generators from: time(nullptr), or the one set.
unsigned startSeed();
void setStartSeed(unsigned seed);
void clearStartSeed();

}  // namespace Orvex
