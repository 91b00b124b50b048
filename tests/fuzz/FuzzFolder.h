// A fuzz target's own folder, made at the first input and removed with all
// it holds when the run ends (a crash leaves it, beside the crash's input).
// It lies in memory (/dev/shm) where there is such a folder, else under the
// temporary folder ($TMPDIR, else /tmp): a target that writes a file per
// input would otherwise run at the pace of the disk's file system (its
// truncations and renames write the data back), not of its code.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "harness/MakeTempFolder.h"

namespace fuzzfolder {

inline std::string makeInMemory(const std::string& prefix) {
    std::string pattern = "/dev/shm/" + prefix + "-XXXXXX";
    if (access("/dev/shm", W_OK) == 0 && mkdtemp(&pattern[0])) return pattern;
    return harness::makeTempFolder(prefix);
}

struct Folder {
    std::string path;
    explicit Folder(const std::string& prefix) : path(makeInMemory(prefix)) {}
    ~Folder() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
};

}  // namespace fuzzfolder
