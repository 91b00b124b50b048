// For scenarios that run inside a death test, in a process of their own
// (the game ends the process from inside a tick): REQUIRE ends the scenario
// with code 1 and says which check failed, and on which line, on the
// process's real standard error, which the death test reads even while a
// harness captures the output; expectCleanExit runs a scenario and expects
// it to end the process with code 0.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace scenario {

// The real standard error; keepRealError() takes it before a capturing
// harness is made.
inline int realError = STDERR_FILENO;
inline void keepRealError() { realError = dup(STDERR_FILENO); }

[[noreturn]] inline void fail(const char* why, int line) {
    dprintf(realError, "check failed: %s (line %d)\n", why, line);
    _exit(1);
}

// Runs `run` in a process of its own, which must end with code 0 and a
// standard error that matches `pattern`.
inline void expectCleanExit(void (*run)(), const std::string& pattern) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), pattern);
}

}  // namespace scenario

#define REQUIRE(cond)                                 \
    do {                                              \
        if (!(cond)) scenario::fail(#cond, __LINE__); \
    } while (0)
