// Linux layer: crash-safe replacement of a file's bytes. The new bytes go to
// a file beside the old one, reach the disk, and only then are renamed over
// it, so a crash, a kill or a full disk mid-write never leaves a short file.
// Each replacement also clears away the temporary files that killed
// processes left beside its file. Only a regular file (or nothing) is
// replaced: a folder, a pipe or a device at the path, or at the end of its
// link, is left as it is.
// Depends on POSIX and Linux's O_TMPFILE (with a named fallback) only.
#pragma once

#include <string>

namespace Orvex {
namespace platform {

struct FileReplacement {
    int error = 0;  // 0, or the error that stopped it (the file is then as it was)
    // What stands at the path instead of a file ("Is a named pipe"), when
    // that stopped it.
    const char* notAFile = nullptr;
    // The file's folder takes no new file (a read-only folder holding a
    // writable file), so the file was rewritten in place: a crash inside
    // that write can leave it empty. Set before the write, error or not.
    bool rewrittenInPlace = false;
    std::string file;  // the file replaced: the path, or the real file of a link
};

// Replaces the file at path (a symlink's real file, so the link stays a
// link) with bytes whole, or leaves it as it was. A new file gets the mode
// fopen would give it; a replaced one keeps its mode (and owner where the
// process may).
FileReplacement replaceFileBytes(const std::string& path, const std::string& bytes);

// Removes the stale temporary files beside path's real file: those over a
// minute old whose process is gone. Nothing when the path ends at anything
// but a file.
void removeStaleReplacements(const std::string& path);

// Whether a replacement waits for its bytes and its rename to reach the disk
// (on by default). Only a fuzz target, which replaces a file per input and
// survives no crash anyway, turns it off.
void setDurableReplacement(bool durable);

}  // namespace platform
}  // namespace Orvex
