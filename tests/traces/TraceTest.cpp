// Each scenario against its trace file, one scenario a process: ctest runs
// this program once for each, with a filter naming it. With
// QUORLS_RECORD_TRACES=1 the run writes the trace file instead. A scenario
// that ends the process inside a tick (the game's own exits) is compared
// at the exit. On a difference the actual trace is left in the build
// folder as traces/<name>.actual, and the failure prints the difference,
// the lines of the folded run around the one that differs, and
// scripts/trace-diff.py's summary. A scenario
// that missed one of its goals fails, and is not recorded. With
// QUORLS_TRACE_DRAWS=1 each run also leaves what it drew, step by step, as
// traces/<name>.draws, to diff with another run's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "QUORLSSSprogram.h"
#include "Scenarios.h"
#include "TraceFormat.h"
#include "WorldRecorder.h"
#include "harness/Harness.h"
#include "harness/ProcessEnd.h"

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

// The goals the scenario missed, as a sentence, or empty.
std::string missedGoals(const std::string& name) {
    std::string sentence;
    for (const std::string& goal : traces::missedGoals())
        sentence += (sentence.empty() ? "scenario " + name + " did not reach: " : "; ") + goal;
    return sentence;
}

// scripts/trace-diff.py's summary of the two traces, after its command.
std::string traceDiffSummary(const std::string& expected, const std::string& actual) {
    const std::string command = "python3 " + std::string(QUORLS_SOURCE_DIR) +
                                "/scripts/trace-diff.py " + expected + " " + actual;
    std::string summary = command + "\n";
    if (FILE* out = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            summary.append(buffer, got);
        pclose(out);
    }
    return summary;
}

// The lines of the run as recorded now around its line `line` (from 1),
// that one marked: enough to read the change, not the whole run.
std::string runAround(const std::vector<std::string>& run, int line) {
    constexpr int AROUND = 3;
    const int at = std::max(1, std::min(line, int(run.size()) + 1));
    const int from = std::max(1, at - AROUND), to = std::min(int(run.size()), at + AROUND);
    std::string text = "the run as recorded now (" + std::to_string(run.size()) + " lines";
    if (from > 1 || to < int(run.size()))
        text += "; lines " + std::to_string(from) + " to " + std::to_string(to) + " shown";
    text += "):\n";
    for (int i = from; i <= to; ++i)
        text += (i == at ? "> " : "  ") + std::to_string(i) + " " + run[size_t(i - 1)] + "\n";
    if (at > int(run.size())) text += "> (the run ends here)\n";
    return text;
}

// What went wrong, or empty; records instead when asked to (a run that
// missed a goal is not recorded).
std::string settle(const std::string& name, traces::WorldRecorder& record) {
    const std::string actual = record.text();
    if (keepingDraws()) writeAll(keptFile(name, ".draws"), record.drawText());
    std::string missed = missedGoals(name);
    if (::testing::Test::HasFailure())
        missed += (missed.empty() ? "scenario " + name : std::string(";")) +
                  " failed a check of its own (above)";
    if (recording()) {
        if (missed.empty()) writeAll(traceFile(name), actual);
        return missed;
    }
    const std::string expected = readAll(traceFile(name));
    if (expected.empty())
        return "scenario " + name + ": no trace file " + traceFile(name) + " (record it)";
    const traces::Difference difference = traces::findDifference(expected, actual);
    if (difference.sentence.empty()) return missed;
    const std::string kept = keptFile(name, ".actual");
    writeAll(kept, actual);
    std::string where = "actual trace: " + kept;
    if (difference.sentence.find(": draws: ") != std::string::npos)
        where += keepingDraws() ? "; what it drew: " + keptFile(name, ".draws")
                                : "; run with QUORLS_TRACE_DRAWS=1 (before and after the "
                                  "change) to have what each run drew in " +
                                      keptFile(name, ".draws") + ", and diff them";
    std::string problem = (missed.empty() ? "" : missed + "\n") + "scenario " + name + ", " +
                          difference.sentence + " (" + where + ")\n";
    const std::vector<std::string> run = record.runAt(difference.step, difference.event);
    if (!run.empty()) problem += runAround(run, difference.line);
    return problem + traceDiffSummary(traceFile(name), kept);
}

// The run under way, for the check at an exit inside a tick.
const traces::Scenario* running = nullptr;
traces::WorldRecorder* recorder = nullptr;
int realError = STDERR_FILENO;

void settleAtExit() {
    if (!running || !recorder) return;
    const std::string problem = settle(running->name, *recorder);
    running = nullptr;
    if (problem.empty()) {
        harness::processMayEndHere();
        return;
    }
    dprintf(realError, "%s\n", problem.c_str());
    _exit(1);
}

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
    scenario.run(h);
    const std::string problem = settle(scenario.name, record);
    running = nullptr;
    recorder = nullptr;
    if (!problem.empty()) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Trace, ::testing::ValuesIn(traces::scenarios()),
                         [](const ::testing::TestParamInfo<traces::Scenario>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
