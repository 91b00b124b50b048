// Opening a save path only when it is a regular file. The first look is an
// O_PATH descriptor, which opens no device and waits on no pipe; the file is
// then opened without blocking and its descriptor's type checked again.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Orvex {
namespace platform {

const char* notAFileReason(mode_t mode) {
    if (S_ISDIR(mode)) return "Is a directory";  // strerror(EISDIR)'s words
    if (S_ISFIFO(mode)) return "Is a named pipe";
    if (S_ISCHR(mode)) return "Is a character device";
    if (S_ISBLK(mode)) return "Is a block device";
    if (S_ISSOCK(mode)) return "Is a socket";
    return "Is not a regular file";
}

namespace {

// Whether fd is a regular file; else result says what it is instead. A
// descriptor that cannot be asked is taken as no file.
bool is_regular(int fd, RegularFile& result) {
    struct stat st;
    const mode_t mode = fstat(fd, &st) == 0 ? st.st_mode : 0;
    if (S_ISREG(mode)) return true;
    result.error = S_ISDIR(mode) ? EISDIR : EINVAL;
    result.notAFile = notAFileReason(mode);
    return false;
}

}  // namespace

RegularFile openRegularFile(const std::string& path, int flags) {
    RegularFile result;
    const int look = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (look >= 0) {
        const bool regular = is_regular(look, result);
        ::close(look);
        if (!regular) return result;
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        result.error = errno;
        return result;
    }

    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    if (!is_regular(fd, result)) {
        ::close(fd);
        return result;
    }
    // O_NONBLOCK only kept the open from waiting; reads and writes of a
    // regular file take the ordinary descriptor.
    const int status = fcntl(fd, F_GETFL);
    if (status != -1) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    result.fd = fd;
    return result;
}

}  // namespace platform
}  // namespace Orvex
