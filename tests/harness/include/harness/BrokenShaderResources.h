// A resources folder of the tests' own: the built sounds, rooms and graphics
// linked in, but for the batch shader, which is written as text that does not
// compile. Whoever asks removes the folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/MakeTempFolder.h"

namespace harness {

// The folder's path, or "" when none can be made.
inline std::string resourcesWithBrokenBatchShader(const std::string& prefix,
                                                  const std::string& built) {
    namespace fs = std::filesystem;
    const std::string resources = makeTempFolder(prefix);
    if (resources.empty()) return resources;
    for (const char* folder : {"SOUNDS", "ROOMS"})
        fs::create_directory_symlink(built + "/" + folder, resources + "/" + folder);
    fs::create_directory(resources + "/GRAPHICS");
    for (const fs::directory_entry& e : fs::directory_iterator(built + "/GRAPHICS"))
        if (e.path().filename() != "XTremeBatch.fsh")
            fs::create_symlink(e.path(), resources + "/GRAPHICS/" + e.path().filename().string());
    std::ofstream(resources + "/GRAPHICS/XTremeBatch.fsh") << "this is no shader\n";
    return resources;
}

}  // namespace harness
