// Linux layer: where the application, its resources and the user's Documents
// folder are. The application is the executable file; its folder holds
// Resources/ (the bundle resources), readme.ini and VANTU/.
// Depends on /proc/self/exe and the environment only.
#pragma once

#include <string>

namespace Orvex {
namespace platform {

void setExecutablePath(const std::string& path);
std::string executablePath();  // /proc/self/exe until set
// The executable path as if it lay in folder/App.app/Contents/MacOS/, so the
// bundle cut rule names the executable's own folder for n = 0.
std::string bundleShapedExecutablePath();
std::string resourceFolder();   // <executable folder>/Resources
std::string documentsFolder();  // $XDG_DOCUMENTS_DIR, else $HOME/Documents

}  // namespace platform
}  // namespace Orvex
