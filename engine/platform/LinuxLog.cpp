// Linux layer: NSLog-style lines on standard error.
#include "platform/LinuxLog.h"

#include <errno.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace Orvex {

// Formats the message into a fixed buffer, cutting it at 1023 characters, then prints it behind a
// local-time stamp, process name and pid.
void NSLog(const char* format, ...) {
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);

    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    // Microseconds become three padded digits: 45678 / 1000 is 45, printed as 045.
    std::fprintf(stderr, "%s.%03d %s[%d] %s\n", stamp, static_cast<int>(now.tv_usec / 1000),
                 program_invocation_short_name, static_cast<int>(getpid()), message);
}

}  // namespace Orvex
