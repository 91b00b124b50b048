// The test executables' main: gtest's own, and a guard that fails a process
// ending before its run of cases is over (the game's exit(0) from inside a
// tick would otherwise pass, with no case after it run). The guard watches
// the process the main began in only: a forked child, or a death test's
// child started anew with gtest's internal flag, ends as it likes.
// An _exit, or a signal, skips the guard; the code it ends with tells.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "harness/ProcessEnd.h"

namespace {

pid_t mainProcess = 0;
int realError = STDERR_FILENO;  // standard error before any harness captured it
std::atomic<bool> casesUnderway{false};
std::atomic<bool> endAccepted{false};
// The case running, as "Suite.Case"; empty between cases. Kept in a plain
// buffer: the guard runs while statics are destroyed.
char runningCase[1024];

void setRunningCase(const char* suite, const char* name) {
    std::snprintf(runningCase, sizeof runningCase, "%s%s%s", suite, *suite ? "." : "", name);
}

void failAnEarlyEnd() {
    if (getpid() != mainProcess || !casesUnderway || endAccepted) return;
    const char* where = runningCase[0] ? runningCase : "(between cases)";
    dprintf(realError,
            "\n[  FAILED  ] %s: the process ended (exit) while it ran; "
            "the cases after it never ran\n",
            where);
    _exit(1);
}

class EarlyEndGuard : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { casesUnderway = true; }
    void OnTestStart(const ::testing::TestInfo& info) override {
        setRunningCase(info.test_suite_name(), info.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { setRunningCase("", ""); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { casesUnderway = false; }
};

}  // namespace

namespace harness {

void processMayEndHere() {
    if (!endAccepted.exchange(true))
        dprintf(realError,
                "[  PASSED  ] %s: its checks passed; the process's exit, which the case "
                "expects, ends it\n",
                runningCase[0] ? runningCase : "(between cases)");
}

}  // namespace harness

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) {
        mainProcess = getpid();
        realError = dup(STDERR_FILENO);
        ::testing::UnitTest::GetInstance()->listeners().Append(new EarlyEndGuard);
        std::atexit(failAnEarlyEnd);
    }
    return RUN_ALL_TESTS();
}
