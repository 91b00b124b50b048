// A new, empty folder of the tests' own under the temporary folder ($TMPDIR,
// else /tmp), named prefix-XXXXXX. Whoever asks removes it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace harness {

// The folder's path, or "" when none can be made.
inline std::string makeTempFolder(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = (error ? std::filesystem::path("/tmp") : base) / (prefix + "-XXXXXX");
    return mkdtemp(&pattern[0]) ? pattern : std::string();
}

}  // namespace harness
