// Linux layer: NSLog-style logging to standard error ("date time
// process[pid] message", one line each).
#pragma once

namespace Orvex {

void NSLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Orvex
