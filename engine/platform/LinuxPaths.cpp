// Linux layer: file places (see LinuxPaths.h).
#include "platform/LinuxPaths.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Orvex {
namespace platform {

namespace {

// Works out file places from one stored executable path, which is either set explicitly or read
// from /proc on first request. The resource and bundle-shaped paths are cut from it on each call,
// so a later set moves them too. The documents folder depends on the environment alone.
std::string& storedPath() {
    static std::string path;
    return path;
}

std::string readProcSelfExe() {
    std::vector<char> buffer(4096);
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return std::string();
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // Empty rather than "/", so appending "/Resources" gives one slash.
    if (slash == 0) return "";
    return path.substr(0, slash);
}

std::string fileOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void setExecutablePath(const std::string& path) { storedPath() = path; }

std::string executablePath() {
    if (storedPath().empty()) storedPath() = readProcSelfExe();
    return storedPath();
}

std::string bundleShapedExecutablePath() {
    std::string exe = executablePath();
    std::string name = fileOf(exe);
    // For example, /opt/run becomes /opt/run.app/Contents/MacOS/run.
    return folderOf(exe) + "/" + name + ".app/Contents/MacOS/" + name;
}

std::string resourceFolder() { return folderOf(executablePath()) + "/Resources"; }

std::string documentsFolder() {
    const char* xdg = std::getenv("XDG_DOCUMENTS_DIR");
    if (xdg && *xdg) return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/Documents";
}

}  // namespace platform
}  // namespace Orvex
