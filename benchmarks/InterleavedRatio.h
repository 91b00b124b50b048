// Ours against an anchor, measured in the same run and interleaved (anchor,
// ours, anchor, ours ...), so that what the machine does meanwhile falls on
// both alike; each side is summed up by the median of its samples, and the
// figure is ours / anchor, printed with the machine's load at that moment.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace interleaved {

// One sample of a side: the seconds of what it times (it may leave set-up out).
using Sample = std::function<double()>;

struct Ratio {
    std::string name;
    double anchorSeconds = 0;  // medians
    double oursSeconds = 0;
    int rounds = 0;
    int failed = 0;  // samples that gave no figure (negative), left out
    double ratio() const { return anchorSeconds > 0 ? oursSeconds / anchorSeconds : 0; }
};

inline double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    const size_t middle = samples.size() / 2;
    std::nth_element(samples.begin(), samples.begin() + long(middle), samples.end());
    const double upper = samples[middle];
    if (samples.size() % 2) return upper;
    return (*std::max_element(samples.begin(), samples.begin() + long(middle)) + upper) / 2;
}

// The three load averages of /proc/loadavg ("1.02 0.87 0.65").
inline std::string machineLoad() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(file >> one >> five >> fifteen)) return "unknown";
    return one + " " + five + " " + fifteen;
}

// Wall seconds that `work` takes.
template <class Work>
double wallSeconds(Work&& work) {
    const auto started = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// One untimed round of each side first (caches, lazy set-up), then `rounds`
// rounds of one anchor sample and one of ours.
inline Ratio compare(const std::string& name, int rounds, const Sample& anchor,
                     const Sample& ours) {
    anchor();
    ours();
    std::vector<double> anchors, ourSamples;
    Ratio result;
    auto keep = [&result](std::vector<double>& samples, double seconds) {
        if (seconds >= 0)
            samples.push_back(seconds);
        else
            ++result.failed;
    };
    for (int i = 0; i < rounds; ++i) {
        keep(anchors, anchor());
        keep(ourSamples, ours());
    }
    result.name = name;
    result.anchorSeconds = median(anchors);
    result.oursSeconds = median(ourSamples);
    result.rounds = rounds;
    return result;
}

// "ratio NAME: 1.234 (ours 5.678 ms, anchor 4.601 ms; medians of 15 interleaved rounds; load 0.52
// 0.61 0.70)"
inline void print(std::ostream& out, const Ratio& r) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "ratio %s: %.3f (ours %.3f ms, anchor %.3f ms; medians of %d interleaved "
                  "rounds%s; load %s)\n",
                  r.name.c_str(), r.ratio(), r.oursSeconds * 1e3, r.anchorSeconds * 1e3, r.rounds,
                  r.failed ? (", " + std::to_string(r.failed) + " samples failed").c_str() : "",
                  machineLoad().c_str());
    out << line << std::flush;
}

inline Ratio compareAndPrint(std::ostream& out, const std::string& name, int rounds,
                             const Sample& anchor, const Sample& ours) {
    Ratio r = compare(name, rounds, anchor, ours);
    print(out, r);
    return r;
}

// For a figure whose anchor is a fixed budget (the 33.3 ms of a frame at 30
// per second) rather than a measure: the median of `rounds` samples of ours
// over the budget.
inline void printAgainstBudget(std::ostream& out, const std::string& name, int rounds,
                               const Sample& ours, double budgetSeconds) {
    ours();
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) samples.push_back(ours());
    const double m = median(samples);
    char line[512];
    std::snprintf(line, sizeof line,
                  "ratio %s: %.3f (ours %.3f ms, fixed budget %.1f ms; median of %d; load %s)\n",
                  name.c_str(), m / budgetSeconds, m * 1e3, budgetSeconds * 1e3, rounds,
                  machineLoad().c_str());
    out << line << std::flush;
}

}  // namespace interleaved
