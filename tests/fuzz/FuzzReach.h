// Whether a fuzz target's inputs get past its first refusal to the code it
// is meant to test. Each target marks the inputs that did; a run in which
// none did (its seeds no longer parse, a set-up step was lost) ends with a
// failing status and a line saying so, instead of passing having tested
// nothing. So does a run that searched fewer inputs a second of the
// processor time it was given than QUORLS_FUZZ_LEAST_PACE asks for (the
// suite's smoke runs set it): counted by processor time, not by the clock,
// so a loaded machine that gives the run less of it asks fewer inputs.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fuzzreach {

struct Counter {
    const char* what = nullptr;  // set by the first input
    long inputs = 0;
    long reached = 0;
    ~Counter() {
        const char* least = std::getenv("QUORLS_FUZZ_LEAST_PACE");
        const double seconds = processorSeconds();
        if (least && inputs < std::atol(least) * seconds) {
            std::fprintf(stderr,
                         "FUZZ PACE: %ld inputs in %.1f s of processor time, fewer than the %s a "
                         "second this run must search\n",
                         inputs, seconds, least);
            std::fflush(stderr);
            _exit(3);
        }
        if (inputs == 0 || reached > 0) return;
        std::fprintf(stderr, "FUZZ REACH: none of %ld inputs reached %s\n", inputs, what);
        std::fflush(stderr);
        _exit(3);
    }
    // The children's too: the leak checker stops the world from a task of
    // its own, whose time would otherwise not count.
    static double processorSeconds() {
        const auto seconds = [](int who) {
            rusage usage{};
            getrusage(who, &usage);
            const auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
            return s(usage.ru_utime) + s(usage.ru_stime);
        };
        return seconds(RUSAGE_SELF) + seconds(RUSAGE_CHILDREN);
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
