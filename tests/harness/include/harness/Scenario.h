// For scenarios that run inside a death test, in a process of their own
// (the game ends the process from inside a tick): REQUIRE ends the scenario
// with code 1 and says which check failed, and on which line, on the
// process's real standard error, which the death test reads even while a
// harness captures the output; expectCleanExit runs a scenario and expects
// it to end the process with code 0, leaving no audio device open, after
// its last check.
#pragma once

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace scenario {

// The real standard error; keepRealError() takes it before a capturing
// harness is made.
inline int realError = STDERR_FILENO;
inline void keepRealError() { realError = dup(STDERR_FILENO); }

// At the process's end, after the scenario's last check: standard error goes
// back to the real one, so that what the libraries still write while the
// process ends reaches the death test.
inline void restoreRealError() { dup2(realError, STDERR_FILENO); }

[[noreturn]] inline void fail(const char* why, int line) {
    dprintf(realError, "check failed: %s (line %d)\n", why, line);
    _exit(1);
}

// A scenario that does not end by the game's own exit ends by finished(),
// after its last check: it says so, and its death test looks for those
// words, so that an exit of the game before that point fails it even with
// code 0.
inline const char kFinished[] = "the scenario ran to its end";
[[noreturn]] inline void finished() {
    dprintf(realError, "%s\n", kFinished);
    _exit(0);
}

// What OpenAL Soft writes on standard error when the process ends with an
// audio device still open.
inline const char kAudioDeviceLeftOpen[] = "device not closed";

// Runs `run` in a process of its own, which must end with code 0 and a
// standard error that matches `pattern` and holds no word of an audio
// device left open. The pattern is words printed after the scenario's last
// check (kFinished, or its own); an empty one would match any end.
inline void expectCleanExit(void (*run)(), const std::string& pattern) {
    ASSERT_FALSE(pattern.empty()) << "a pattern that any end of the process matches";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0),
                ::testing::AllOf(::testing::ContainsRegex(pattern),
                                 ::testing::Not(::testing::HasSubstr(kAudioDeviceLeftOpen))));
}

}  // namespace scenario

#define REQUIRE(cond)                                 \
    do {                                              \
        if (!(cond)) scenario::fail(#cond, __LINE__); \
    } while (0)
