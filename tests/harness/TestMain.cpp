// The test executables' main: gtest's own, and a guard that fails a process
// ending before its run of cases is over (the game's exit(0) from inside a
// tick would otherwise pass, with no case after it run). The guard watches
// the process the main began in only: a forked child, or a death test's
// child started anew with gtest's internal flag, ends as it likes, but a
// forked child that runs the cases on to their end fails before gtest's
// report is written.
// An _exit, or a signal, skips the guard: ctest's verdict rests on the
// report the run leaves (tests/harness/check_entry.py), which such a run
// never writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "harness/ProcessEnd.h"

namespace {

pid_t mainProcess = 0;
int realError = STDERR_FILENO;  // standard error before any harness captured it
std::atomic<bool> casesUnderway{false};
std::atomic<bool> endAccepted{false};
int casesEnded = 0;  // before the one running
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
    void OnTestEnd(const ::testing::TestInfo&) override {
        setRunningCase("", "");
        ++casesEnded;
    }
    // Listeners hear the program's end last first: this one before gtest's
    // report is written.
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        if (getpid() != mainProcess) {
            dprintf(realError,
                    "\n[  FAILED  ] a forked copy of the process ran the cases on to "
                    "their end\n");
            _exit(1);
        }
        casesUnderway = false;
    }
};

// The report gtest writes at the end, as --gtest_output=xml:<path> names it,
// or "" when none is asked for.
std::string reportPath() {
    const std::string output = GTEST_FLAG_GET(output);
    return output.rfind("xml:", 0) == 0 ? output.substr(4) : std::string();
}

// A case that ends the process leaves no gtest report: this one, of its
// own kind, says the case's checks passed, and how many cases had run
// before it (check_entry.py accepts it only for a case run alone).
void reportAnEndInTheCase() {
    const std::string path = reportPath();
    if (path.empty() || getpid() != mainProcess) return;  // a death test's child has none
    std::string name;
    for (const char* c = runningCase; *c; ++c)
        name += *c == '"' ? "&quot;" : *c == '&' ? "&amp;" : *c == '<' ? "&lt;" : std::string(1, *c);
    if (FILE* report = std::fopen(path.c_str(), "w")) {
        std::fprintf(report,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<ended-in-its-case name=\"%s\" cases-before=\"%d\"/>\n",
                     name.c_str(), casesEnded);
        std::fclose(report);
    }
}

}  // namespace

namespace harness {

void processMayEndHere() {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // A failure so far, in this case or one before, leaves the end refused.
    if (::testing::Test::HasFailure() || unit.failed_test_count() > 0 ||
        unit.ad_hoc_test_result().Failed())
        return;
    if (endAccepted.exchange(true)) return;
    reportAnEndInTheCase();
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
