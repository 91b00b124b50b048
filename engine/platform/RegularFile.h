// Linux layer: opening a save path only when it is a regular file. Anything
// else found there (a folder, a named pipe, a device, a socket) is named, not
// opened for reading or writing, so a pipe cannot stall the game and a device
// is never read or written as a save. Depends on POSIX and Linux's O_PATH.
#pragma once

#include <sys/types.h>

#include <string>

namespace Orvex {
namespace platform {

// The open file, or why there is none: the open's error (ENOENT: nothing
// there), or, for anything else than a file, EISDIR for a folder and EINVAL
// for the other kinds, with notAFile naming what it is.
struct RegularFile {
    int fd = -1;
    int error = 0;
    const char* notAFile = nullptr;
};

// Opens path (links followed) with flags when it ends at a regular file;
// with O_CREAT, a missing file is made (mode 0666 less the umask). The type
// is read from the descriptor itself, so a file swapped for something else
// between the look and the open is caught too. The descriptor is blocking,
// as open would give it. Never O_TRUNC: a file is truncated once it is known
// to be one.
RegularFile openRegularFile(const std::string& path, int flags);

// What a file of this mode is when it is not a regular file, in the words of
// the system's error texts ("Is a directory", "Is a named pipe", ...).
const char* notAFileReason(mode_t mode);

}  // namespace platform
}  // namespace Orvex
