// The scripted scenarios whose traces are kept in tests/traces/data: each
// a name and a run that drives the program from its first tick with keys
// and the mouse. A scenario may end the process (the game's own exits).
// To add one: write its run in Scenarios.cpp, add its line to SCENARIOS
// and record its trace (README, "Traces").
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

}  // namespace traces
