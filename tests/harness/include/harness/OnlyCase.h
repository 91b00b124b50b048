// For the cases that watch or pass what a process goes through once (its
// boot, its entry into the world, the sound bank's first loads): they hold
// only in a process that runs nothing else, and the other cases of their
// binary could not run after them. quorls_add_test's CASES_OF_THEIR_OWN gives
// each such case a ctest entry alone; in a run with other cases it skips
// itself:
//
//   if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
#pragma once

#include <gtest/gtest.h>

namespace harness {

inline constexpr const char* RUNS_ALONE =
    "goes through what the process does once: runs alone, in a ctest entry of its own";

// True when the running case is the only one this process runs.
inline bool onlyCaseOfProcess() {
    return ::testing::UnitTest::GetInstance()->test_to_run_count() == 1;
}

}  // namespace harness
