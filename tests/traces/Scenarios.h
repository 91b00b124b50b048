// The scripted scenarios whose traces are kept in tests/traces/data: each
// a name and a run that drives the program from its first tick with keys
// and the mouse. A scenario may end the process (the game's own exits).
// To add one: write its run in Scenarios.cpp, add its line to SCENARIOS
// and record its trace (README, "Traces"). A scenario checks with
// reached() each step it cannot go on without and the goal it ends at: a
// run that missed one fails its test, recording or not.
#pragma once

#include <string>
#include <vector>

#include "harness/Harness.h"

namespace traces {

struct Scenario {
    const char* name;
    void (*run)(harness::Harness& h);
    std::string (*progress)();  // the readme.ini it starts with; null for none
};

const std::vector<Scenario>& scenarios();

// Notes `goal` as missed unless `done`; returns `done`.
bool reached(bool done, const std::string& goal);
// The goals missed so far in this process, in order.
const std::vector<std::string>& missedGoals();

}  // namespace traces
