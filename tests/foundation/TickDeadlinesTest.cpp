// The shell's run-loop schedule on a stepped clock: thirty ticks a second,
// on an interval of 1/30 s in single precision (a little over an exact
// 1/30), and a late tick followed at once by one tick for the deadlines it
// missed, the schedule keeping its first times.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Orvex-TickDeadlines.h"

namespace {

using Orvex::TickClock;
using std::chrono::nanoseconds;

// Runs the schedule on a clock that moves only by its sleeps and by what
// each tick costs; answers the times the ticks began, from the clock's start
// (to the nanosecond the clock counts in, so within a few over 90 ticks).
std::vector<nanoseconds> tickTimes(size_t ticks, const std::vector<nanoseconds>& costs) {
    const TickClock::time_point start{};
    TickClock::time_point clock = start;
    std::vector<nanoseconds> began;
    Orvex::runOnTickDeadlines([&] { return clock; },
                              [&](TickClock::time_point until) {
                                  if (until > clock) clock = until;
                              },
                              [&] {
                                  began.push_back(clock - start);
                                  if (began.size() <= costs.size())
                                      clock += costs[began.size() - 1];
                                  return began.size() < ticks;
                              });
    return began;
}

// 1/30 in single precision is 0.033333335071802139 s.
constexpr double INTERVAL_NS = 33333335.071802139;

nanoseconds at(double intervals, double extraMs = 0) {
    return nanoseconds(static_cast<long long>(intervals * INTERVAL_NS + extraMs * 1e6));
}

TEST(TickDeadlines, ThirtyTicksASecondOnASinglePrecisionInterval) {
    const std::vector<nanoseconds> began = tickTimes(90, {});
    ASSERT_EQ(began.size(), 90u);
    for (size_t k = 0; k < began.size(); ++k)
        EXPECT_NEAR(double(began[k].count()), (double(k) + 1) * INTERVAL_NS, 20.0) << "tick " << k;
    // The thirtieth comes a little after the second, not on it.
    EXPECT_GT(began[29], nanoseconds(1000000000));
    EXPECT_LT(began[29], nanoseconds(1000000000 + 100));
}

TEST(TickDeadlines, ALateTickIsFollowedAtOnceByOneTickThenTheFirstSchedule) {
    const nanoseconds none{0};
    struct Case {
        const char* name;
        std::vector<nanoseconds> costs;  // what each tick takes, in turn
        std::vector<nanoseconds> began;
    };
    const Case cases[] = {
        // clang-format off
        {"within its interval", {at(0, 30), at(0, 30), at(0, 30)}, {at(1), at(2), at(3), at(4)}},
        // The second tick ends in the fifth interval: the deadlines of the
        // third and fourth are missed, one tick stands for both.
        {"two deadlines missed", {none, at(0, 80)}, {at(1), at(2), at(2, 80), at(5), at(6)}},
        // A tick over a second long: one tick at its end, then the 33rd deadline.
        {"a second late", {none, at(0, 1010)}, {at(1), at(2), at(2, 1010), at(33), at(34)}},
        // Late by less than an interval, it still misses one deadline.
        {"one deadline missed", {none, at(0, 40)}, {at(1), at(2), at(2, 40), at(4), at(5)}},
        // clang-format on
    };
    for (const Case& c : cases) {
        const std::vector<nanoseconds> began = tickTimes(c.began.size(), c.costs);
        ASSERT_EQ(began.size(), c.began.size()) << c.name;
        for (size_t k = 0; k < began.size(); ++k)
            EXPECT_NEAR(double(began[k].count()), double(c.began[k].count()), 20.0)
                << c.name << ", tick " << k;
    }
}

}  // namespace
