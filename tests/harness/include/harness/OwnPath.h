// A file or folder name of this process's own in the build folder. The same
// test may run several times side by side (the mutation check runs it under
// several faults at once): a fixed name would let each run read another's.
#pragma once

#include <unistd.h>

#include <string>

namespace harness {

inline std::string ownBuildPath(const std::string& name) {
    return std::string(QUORLS_BINARY_DIR) + "/" + name + "." + std::to_string(getpid());
}

}  // namespace harness
