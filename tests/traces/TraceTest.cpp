// Each scenario against its trace file, one scenario a process: ctest runs
// this program once for each, with a filter naming it. With
// QUORLS_RECORD_TRACES=1 the run writes the trace file instead. A scenario
// that ends the process inside a tick (the game's own exits) is compared
// at the exit. On a difference the actual trace is left in the build
// folder as traces/<name>.actual. With QUORLS_TRACE_DRAWS=1 each run also
// leaves what it drew, step by step, as traces/<name>.draws, to diff with
// another run's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "QUORLSSSprogram.h"
#include "Scenarios.h"
#include "TraceFormat.h"
#include "WorldRecorder.h"
#include "harness/Harness.h"

namespace {

constexpr unsigned TRACE_SEED = 20240101;

std::string traceFile(const std::string& name) {
    return std::string(QUORLS_SOURCE_DIR) + "/tests/traces/data/" + name + ".trace";
}

bool switchedOn(const char* variable) {
    const char* set = std::getenv(variable);
    return set && *set == '1';
}

bool recording() { return switchedOn("QUORLS_RECORD_TRACES"); }
bool keepingDraws() { return switchedOn("QUORLS_TRACE_DRAWS"); }

std::string keptFile(const std::string& name, const char* extension) {
    return std::string(QUORLS_BINARY_DIR) + "/traces/" + name + extension;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// What went wrong, or empty; records instead when asked to.
std::string settle(const std::string& name, const std::string& actual, const std::string& draws) {
    if (keepingDraws()) writeAll(keptFile(name, ".draws"), draws);
    if (recording()) {
        writeAll(traceFile(name), actual);
        return "";
    }
    const std::string expected = readAll(traceFile(name));
    if (expected.empty())
        return "scenario " + name + ": no trace file " + traceFile(name) + " (record it)";
    const std::string difference = traces::firstDifference(expected, actual);
    if (difference.empty()) return "";
    const std::string kept = keptFile(name, ".actual");
    writeAll(kept, actual);
    std::string where = "actual trace: " + kept;
    if (difference.find(": draws: ") != std::string::npos)
        where += keepingDraws() ? "; what it drew: " + keptFile(name, ".draws")
                                : "; run with QUORLS_TRACE_DRAWS=1 (before and after the "
                                  "change) to have what each run drew in " +
                                      keptFile(name, ".draws") + ", and diff them";
    return "scenario " + name + ", " + difference + " (" + where + ")";
}

// The run under way, for the check at an exit inside a tick.
const traces::Scenario* running = nullptr;
traces::WorldRecorder* recorder = nullptr;
int realError = STDERR_FILENO;

void settleAtExit() {
    if (!running || !recorder) return;
    const std::string problem = settle(running->name, recorder->text(), recorder->drawText());
    running = nullptr;
    if (problem.empty()) return;
    dprintf(realError, "%s\n", problem.c_str());
    _exit(1);
}

// Compares each step as it is recorded, and ends the run at the first
// difference: a scenario that went another way need not play to its end.
class StepByStepCheck {
public:
    explicit StepByStepCheck(const std::string& name) : expected(readAll(traceFile(name))) {}
    void afterStep(const std::string& soFar) {
        const size_t fresh = soFar.size() - checked;
        if (soFar.compare(checked, fresh, expected, checked, fresh) == 0) {
            checked = soFar.size();
            return;
        }
        settleAtExit();  // names the difference and ends the process
    }

private:
    std::string expected;
    size_t checked = 0;
};

class Trace : public ::testing::TestWithParam<traces::Scenario> {};

TEST_P(Trace, MatchesItsFile) {
    const traces::Scenario& scenario = GetParam();
    realError = dup(STDERR_FILENO);
    harness::Options options;
    options.captureFrames = false;
    options.seed = TRACE_SEED;
    options.steppedClock = true;
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM, options);
    h.writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
    if (scenario.progress) h.writeFile("readme.ini", scenario.progress());
    traces::WorldRecorder record(h, keepingDraws());
    running = &scenario;
    recorder = &record;
    std::atexit(settleAtExit);
    std::unique_ptr<StepByStepCheck> check;
    if (!recording()) {
        check = std::make_unique<StepByStepCheck>(scenario.name);
        h.afterTick = [&] {
            record.recordStep();
            check->afterStep(record.soFar());
        };
    }
    scenario.run(h);
    const std::string problem = settle(scenario.name, record.text(), record.drawText());
    running = nullptr;
    recorder = nullptr;
    EXPECT_EQ(problem, "");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Trace, ::testing::ValuesIn(traces::scenarios()),
                         [](const ::testing::TestParamInfo<traces::Scenario>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
