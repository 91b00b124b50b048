// Whether a fuzz target's inputs get past its first refusal to the code it
// is meant to test. Each target marks the inputs that did; a run in which
// none did (its seeds no longer parse, a set-up step was lost) ends with a
// failing status and a line saying so, instead of passing having tested
// nothing. So does a run that searched fewer inputs than
// QUORLS_FUZZ_LEAST_INPUTS asks for (the suite's smoke runs set it).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fuzzreach {

struct Counter {
    const char* what = nullptr;  // set by the first input
    long inputs = 0;
    long reached = 0;
    ~Counter() {
        const char* least = std::getenv("QUORLS_FUZZ_LEAST_INPUTS");
        if (least && inputs < std::atol(least)) {
            std::fprintf(stderr, "FUZZ PACE: %ld inputs, fewer than the %s this run must search\n",
                         inputs, least);
            std::fflush(stderr);
            _exit(3);
        }
        if (inputs == 0 || reached > 0) return;
        std::fprintf(stderr, "FUZZ REACH: none of %ld inputs reached %s\n", inputs, what);
        std::fflush(stderr);
        _exit(3);
    }
};
inline Counter counter;

// Every input, with what the target tests.
inline void input(const char* what) {
    counter.what = what;
    ++counter.inputs;
}
// The input got to the code under test.
inline void reached() { ++counter.reached; }

}  // namespace fuzzreach
