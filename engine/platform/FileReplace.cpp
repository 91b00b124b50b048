// Crash-safe replacement of a file. The bytes are written to an unnamed file
// (O_TMPFILE) in the target's folder, so a replacement cut short by a kill
// or a crash leaves nothing behind; it is linked as a temporary name beside
// the target only once it is whole on the disk, then renamed over the
// target. A file system without unnamed files gets a named temporary file
// from the start, and a kill can leave that one behind: the next
// replacement of the same file removes it.
#include "platform/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Orvex {
namespace platform {

namespace {

bool durable = true;

// A file's folder and its name in it.
struct Place {
    std::string folder;
    std::string base;
};

Place place_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// All of bytes to the descriptor; 0 or the error.
int write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t k = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (k < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (k == 0) return EIO;
        done += size_t(k);
    }
    return 0;
}

// The file a write lands in: a symlinked target is replaced at its real
// file, so the link stays a link. dangling is set for a link to nothing.
std::string real_target(const std::string& path, bool& dangling) {
    dangling = false;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved)) return resolved;
    dangling = true;
    return path;
}

// The old way, truncating the file itself: only for a file whose folder
// takes no new file (a read-only folder holding a writable file), and for
// a link to nothing, which the write creates, as it always has.
int write_in_place(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = write_all(fd, bytes);
    if (error == 0 && durable && fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// The pid in name when name is one of our temporary files beside the file
// named base: "." base "." pid "." and a suffix of letters and digits (a
// serial number, or mkostemp's six characters). Else 0.
pid_t temporary_owner(const char* name, const std::string& base) {
    const std::string prefix = "." + base + ".";
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) return 0;
    const char* at = name + prefix.size();
    if (*at < '1' || *at > '9') return 0;
    long long pid = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
        pid = pid * 10 + (*at - '0');
        if (pid > INT_MAX) return 0;
    }
    if (*at++ != '.' || *at == '\0') return 0;
    for (; *at != '\0'; ++at)
        if (!((*at >= '0' && *at <= '9') || (*at >= 'a' && *at <= 'z') ||
              (*at >= 'A' && *at <= 'Z')))
            return 0;
    return pid_t(pid);
}

// A process killed between writing its bytes and renaming them over the old
// file leaves its temporary file behind. Those beside the file are removed
// once they are over a minute old and their process is gone; only regular
// files, links not followed.
void remove_stale_temporaries(const Place& place) {
    DIR* listing = opendir(place.folder.c_str());
    if (!listing) return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const pid_t owner = temporary_owner(entry->d_name, place.base);
        if (owner == 0) continue;
        struct stat st;
        if (fstatat(dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        if (now - st.st_mtime <= 60) continue;
        if (kill(owner, 0) == 0 || errno != ESRCH) continue;  // running, or not ours to ask
        unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
}

// Links an unnamed file (O_TMPFILE) as prefix.<pid>.<n>, a name no other
// replacement uses; temp gets the name. Answers 0 or the error.
int name_beside(int fd, const std::string& prefix, std::string& temp) {
    static unsigned serial = 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            prefix + "." + std::to_string(getpid()) + "." + std::to_string(++serial);
        int done = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (done != 0 && errno == ENOENT)
            done = linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);  // no /proc
        if (done == 0) {
            temp = name;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

}  // namespace

FileReplacement replaceFileBytes(const std::string& path, const std::string& bytes) {
    FileReplacement result;
    bool dangling = false;
    result.file = real_target(path, dangling);
    const std::string& target = result.file;
    const Place place = place_of(target);
    remove_stale_temporaries(place);
    if (dangling) {
        result.error = write_in_place(target, bytes);
        return result;
    }
    struct stat st;
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        result.error = EISDIR;
        return result;
    }
    if (exists) {
        // The permission a truncating open would have needed (a read-only
        // file is left alone, as before, not replaced behind its back).
        int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (probe < 0) {
            result.error = errno;
            return result;
        }
        ::close(probe);
    }

    std::string temp;
    bool named = false;
    int fd = ::open(place.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        temp = place.folder + "/." + place.base + "." + std::to_string(getpid()) + ".XXXXXX";
        fd = mkostemp(&temp[0], O_CLOEXEC);
        named = true;
    }
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            result.rewrittenInPlace = true;
            result.error = write_in_place(target, bytes);
            return result;
        }
        result.error = error;
        return result;
    }

    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
        // Keeps owner and group where the process may (as root); else they are
        // the process's own, as for any file it writes.
        int kept = fchown(fd, st.st_uid, st.st_gid);
        (void)kept;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;  // what a new file gets from fopen
    }
    int error = fchmod(fd, mode) != 0 ? errno : 0;
    if (error == 0) error = write_all(fd, bytes);
    if (error == 0 && durable && fsync(fd) != 0) error = errno;
    if (error == 0 && !named) error = name_beside(fd, place.folder + "/." + place.base, temp);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        if (!temp.empty()) unlink(temp.c_str());
        result.error = error;
        return result;
    }
    // The rename itself reaches the disk with the folder.
    if (durable) {
        int dir = ::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            fsync(dir);
            ::close(dir);
        }
    }
    return result;
}

void removeStaleReplacements(const std::string& path) {
    bool dangling = false;
    remove_stale_temporaries(place_of(real_target(path, dangling)));
}

void setDurableReplacement(bool on) { durable = on; }

}  // namespace platform
}  // namespace Orvex
