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

#include "platform/RegularFile.h"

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
// a link to nothing, which the write creates, as it always has. Only a
// regular file is truncated; anything else is left as it is.
int write_in_place(const std::string& path, const std::string& bytes, const char*& notAFile) {
    const RegularFile file = openRegularFile(path, O_WRONLY | O_CREAT);
    if (file.fd < 0) {
        notAFile = file.notAFile;
        return file.error;
    }
    int error = ftruncate(file.fd, 0) != 0 ? errno : 0;
    if (error == 0) error = write_all(file.fd, bytes);
    if (error == 0 && durable && fsync(file.fd) != 0 && errno != EINVAL) error = errno;
    if (::close(file.fd) != 0 && error == 0) error = errno;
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

// What stands at the target before its replacement: a regular file the
// process may write (its mode and owner then in st), or nothing.
struct OldFile {
    bool exists = false;
    struct stat st {};
};

// Whether the target may be replaced; 0 or the error, and notAFile when
// something else than a file stands there (a folder, a pipe, a device).
// Opening it for writing asks the permission a truncating open would have
// needed (a read-only file is left alone, not replaced behind its back).
int inspect_target(const std::string& target, OldFile& old, const char*& notAFile) {
    const RegularFile file = openRegularFile(target, O_WRONLY);
    if (file.fd < 0) {
        notAFile = file.notAFile;
        return file.error == ENOENT ? 0 : file.error;
    }
    old.exists = fstat(file.fd, &old.st) == 0;
    const int error = old.exists ? 0 : errno;
    ::close(file.fd);
    return error;
}

// The file the new bytes go to before the rename: unnamed (O_TMPFILE) in
// the target's folder, or named there where the file system has no unnamed
// files.
struct Temporary {
    int fd = -1;
    int error = 0;     // why there is none, when fd is -1
    std::string name;  // once it has one
    bool named = false;
};

Temporary open_temporary(const Place& place) {
    Temporary temp;
    temp.fd = ::open(place.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (temp.fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        temp.name = place.folder + "/." + place.base + "." + std::to_string(getpid()) + ".XXXXXX";
        temp.fd = mkostemp(&temp.name[0], O_CLOEXEC);
        temp.named = true;
    }
    if (temp.fd < 0) temp.error = errno;
    return temp;
}

// The mode and owner the new file takes: the old file's, or a new file's.
int take_mode(int fd, const OldFile& old) {
    mode_t mode = 0;
    if (old.exists) {
        mode = old.st.st_mode & 07777;
        // Keeps owner and group where the process may (as root); else they are
        // the process's own, as for any file it writes.
        int kept = fchown(fd, old.st.st_uid, old.st.st_gid);
        (void)kept;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;  // what a new file gets from fopen
    }
    return fchmod(fd, mode) != 0 ? errno : 0;
}

// Writes the bytes whole into the temporary file, to the disk, and names it
// beside the target; closes it. 0 or the error.
int fill_temporary(Temporary& temp, const Place& place, const OldFile& old,
                   const std::string& bytes) {
    int error = take_mode(temp.fd, old);
    if (error == 0) error = write_all(temp.fd, bytes);
    if (error == 0 && durable && fsync(temp.fd) != 0) error = errno;
    if (error == 0 && !temp.named)
        error = name_beside(temp.fd, place.folder + "/." + place.base, temp.name);
    if (::close(temp.fd) != 0 && error == 0) error = errno;
    temp.fd = -1;
    return error;
}

// The rename itself reaches the disk with the folder.
void sync_folder(const Place& place) {
    if (!durable) return;
    int dir = ::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
}

}  // namespace

FileReplacement replaceFileBytes(const std::string& path, const std::string& bytes) {
    FileReplacement result;
    bool dangling = false;
    result.file = real_target(path, dangling);
    const std::string& target = result.file;
    const Place place = place_of(target);
    if (dangling) {
        remove_stale_temporaries(place);
        result.error = write_in_place(target, bytes, result.notAFile);
        return result;
    }
    OldFile old;
    result.error = inspect_target(target, old, result.notAFile);
    if (!result.notAFile) remove_stale_temporaries(place);
    if (result.error != 0) return result;

    Temporary temp = open_temporary(place);
    if (temp.fd < 0) {
        if (old.exists && (temp.error == EACCES || temp.error == EPERM)) {
            result.rewrittenInPlace = true;
            result.error = write_in_place(target, bytes, result.notAFile);
        } else {
            result.error = temp.error;
        }
        return result;
    }
    result.error = fill_temporary(temp, place, old, bytes);
    if (result.error == 0 && rename(temp.name.c_str(), target.c_str()) != 0) result.error = errno;
    if (result.error != 0) {
        if (!temp.name.empty()) unlink(temp.name.c_str());
        return result;
    }
    sync_folder(place);
    return result;
}

void removeStaleReplacements(const std::string& path) {
    bool dangling = false;
    const std::string target = real_target(path, dangling);
    // Only beside a file (or where one will be), never in a device's folder.
    struct stat st;
    if (!dangling && stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return;
    remove_stale_temporaries(place_of(target));
}

void setDurableReplacement(bool on) { durable = on; }

}  // namespace platform
}  // namespace Orvex
