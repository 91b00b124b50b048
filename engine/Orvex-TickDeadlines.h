// The shell's run-loop schedule (OrvexAppDelegate::run), on a clock the
// caller gives, so that it can be stepped: deadlines ORVEX_TICK_INTERVAL
// apart from the start, each tick after a sleep until its deadline. A tick
// that ends past the next deadline is followed at once by one tick for all
// the deadlines it missed (a repeating run-loop timer's way), and the
// schedule keeps its first times.
#pragma once

#include <chrono>
#include <functional>

namespace Orvex {

using TickClock = std::chrono::steady_clock;

// Ticks until `tick` answers false.
void runOnTickDeadlines(const std::function<TickClock::time_point()>& now,
                        const std::function<void(TickClock::time_point)>& sleepUntil,
                        const std::function<bool()>& tick);

}  // namespace Orvex
