// File places: the paths of the bundle resources (read-only game data), the
// user's Documents folder and folders relative to the application's folder.
// On Linux "the application" is the executable file; its path comes from
// setApplicationPath() (the shell passes /proc/self/exe). Paths are built,
// never checked. Character-string results live in a ring of recent results.
#pragma once

#include <cstdio>
#include <string>

#include "Orvex-Geometry.h"

namespace Orvex {

// Where the application is: the executable file's full path. Until it is set
// the path is read from /proc/self/exe.
void setApplicationPath(const std::string& executablePath);
std::string getApplicationPath();

// <application folder>/Resources/<name>.
std::string BundleResource(const std::string& name);
const char* BundleResource(const char* name);

// <Documents>/<name>; Documents is $XDG_DOCUMENTS_DIR, else $HOME/Documents.
std::string DocumentResource(const std::string& name);
const char* DocumentResource(const char* name);

// A path relative to the folder that holds the application: n = 0 that
// folder, n = 1 the folder above, and so on; name unchanged when the path
// has no folder that high.
std::string GoUpFoldersResource(std::string name, unsigned n);

// The cut rule on a bundle-shaped executable path (folder/App.app/Contents/
// MacOS/executable): the path up to the (n + 4)-th "/" from its end, then
// name; name unchanged when there are fewer slashes.
std::string cutExecutablePath(const std::string& executablePath, const std::string& name,
                              unsigned n);

FILE* fopen_safe4ios(const char* path, const char* mode);
void MsgBox(std::string title, std::string text);  // nothing on this platform
Point<float> rotatePointDEG(float x, float y, float cx, float cy, float degrees);

}  // namespace Orvex
