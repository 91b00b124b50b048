// File places (see Orvex-Functions.h). The executable path is the Linux
// layer's business (engine/platform/LinuxPaths); this module only appends
// names and applies the folder-cutting rule.
#include "Orvex-Functions.h"

#include <array>
#include <cmath>

#include "platform/LinuxPaths.h"

namespace Orvex {

namespace {

// Character-string results stay valid for the next 255 calls: callers use
// them at once or copy them.
const char* keepString(std::string text) {
    // One ring serves both BundleResource and DocumentResource, so calls to either use up the same
    // 256 slots.
    static std::array<std::string, 256> ring;
    static size_t next = 0;
    std::string& slot = ring[next];
    next = (next + 1) % ring.size();
    slot = std::move(text);
    return slot.c_str();
}

}  // namespace

void setApplicationPath(const std::string& executablePath) {
    platform::setExecutablePath(executablePath);
}

std::string getApplicationPath() { return platform::executablePath(); }

std::string BundleResource(const std::string& name) {
    return platform::resourceFolder() + "/" + name;
}

// A null name counts as an empty one, which gives the folder's path with a closing slash.
const char* BundleResource(const char* name) {
    return keepString(BundleResource(std::string(name ? name : "")));
}

std::string DocumentResource(const std::string& name) {
    return platform::documentsFolder() + "/" + name;
}

const char* DocumentResource(const char* name) {
    return keepString(DocumentResource(std::string(name ? name : "")));
}

std::string cutExecutablePath(const std::string& executablePath, const std::string& name,
                              unsigned n) {
    // Widened before adding 4, so a very large n cannot wrap round to a small slash count.
    unsigned long long wanted = static_cast<unsigned long long>(n) + 4;
    unsigned long long slashes = 0;
    // Walks from the last character to index 0; an empty path skips the loop. For
    // /a/App.app/Contents/MacOS/x, n = 0 stops at the fourth slash from the end and gives /a/ +
    // name, n = 1 gives / + name, and n = 2 finds too few slashes.
    for (size_t i = executablePath.size(); i-- > 0;) {
        if (executablePath[i] == '/' && ++slashes == wanted) {
            return executablePath.substr(0, i + 1) + name;
        }
    }
    return name;
}

std::string GoUpFoldersResource(std::string name, unsigned n) {
    return cutExecutablePath(platform::bundleShapedExecutablePath(), name, n);
}

FILE* fopen_safe4ios(const char* path, const char* mode) {
    // A null path or mode gives the same null result as a failed open, so callers need only one
    // test.
    if (!path || !mode) return nullptr;
    return std::fopen(path, mode);
}

void MsgBox(std::string, std::string) {}

// Moves the centre to the origin, turns, and moves back: (1, 0) about (0, 0) by 90 degrees gives
// nearly (0, 1).
Point<float> rotatePointDEG(float x, float y, float cx, float cy, float degrees) {
    double angle = static_cast<double>(degrees * 0.0174532924f);
    double dx = static_cast<double>(x - cx);
    double dy = static_cast<double>(y - cy);
    double rx = cx + dx * std::cos(angle) - dy * std::sin(angle);
    double ry = cy + dx * std::sin(angle) + dy * std::cos(angle);
    return Point<float>(static_cast<float>(rx), static_cast<float>(ry));
}

}  // namespace Orvex
