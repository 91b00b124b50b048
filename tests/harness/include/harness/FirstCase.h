// For the cases that watch what a process goes through once (its boot, its
// first entry into the world, the sound bank's first loads): they hold only
// as the first case a process runs. quorls_add_test's CASES_OF_THEIR_OWN gives
// each such case a ctest entry alone; in any other run, after other cases,
// it skips itself:
//
//   if (!harness::firstCaseOfProcess()) GTEST_SKIP() << harness::FIRST_CASE_ONLY;
#pragma once

#include <gtest/gtest.h>

namespace harness {

inline constexpr const char* FIRST_CASE_ONLY =
    "watches what the process does once: runs first, in a ctest entry of its own";

// True when no other case of this process has started before the running one.
inline bool firstCaseOfProcess() {
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    const ::testing::TestInfo* running = unit->current_test_info();
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const ::testing::TestSuite* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const ::testing::TestInfo* info = suite->GetTestInfo(t);
            if (info != running && info->result()->start_timestamp() != 0) return false;
        }
    }
    return true;
}

}  // namespace harness
