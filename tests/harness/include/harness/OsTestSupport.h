// Helpers for the operating-system tests: taps on app-area cells through the
// harness, the shell's state, and PNG screenshots of the captured frame
// (written when QUORLS_SCREENSHOT_DIR names a folder).
#pragma once

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "VANTU.h"
#include "harness/Harness.h"

namespace ostest {

// Launches the program and ticks until the desktop takes input (its start-up
// lock lifted), at most 40 frames.
inline void launchToIdleDesktop(harness::Harness& h) {
    h.launch();
    for (int i = 0; i < 40 && !(SCENE_IS_GAME && VANTUINSTANCE && VANTUINSTANCE->inputLock == 0); ++i)
        h.tick();
}

// Keeps `megabytes` of touched memory in the process's heap for the script
// apps to reuse. A test app that makes tens of megabytes in one call would
// otherwise spend most of its processor time in the page faults of fresh
// memory, which on a busy machine can pass the frame's script deadline
// (that deadline is processor time, and the faults are counted in it).
inline void keepHeapWarm(int megabytes) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // megabyte blocks come from the heap
    mallopt(M_TRIM_THRESHOLD, 1 << 30);   // and stay there once freed
    std::vector<void*> blocks;
    for (int i = 0; i < megabytes; ++i) {
        blocks.push_back(std::malloc(1 << 20));
        if (blocks.back()) std::memset(blocks.back(), 1, 1 << 20);
    }
    for (void* block : blocks) std::free(block);
}

// Window pixel at the middle of app-area cell (col, row).
inline int cellX(int col) { return 10 * col + 5; }
inline int cellY(int row) { return 30 + 10 * row + 5; }

// A tap (press and release in one tick) on a cell, then that tick.
inline void tapCell(harness::Harness& h, int col, int row) {
    h.click(cellX(col), cellY(row));
    h.tick();
    h.moveMouse(0, 0);
}

inline std::vector<std::string> desktopNames() {
    std::vector<std::string> names;
    for (const VANTUFILE& entry : VANTUINSTANCE->apps) names.push_back(entry.name);
    return names;
}

// The palette colours (hex digits, in order) among a cell's 100 pixels; '?'
// for a pixel of no palette colour.
inline std::string cellColours(const harness::Harness& h, int col, int row) {
    bool seen[17] = {};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const uint32_t p = h.pixel(10 * col + x, 30 + 10 * row + y) & 0xFFFFFFu;
            int k = 16;
            for (int i = 0; i < 16; ++i)
                if ((SHARECARTCOLORS[i] & 0xFFFFFFu) == p) {
                    k = i;
                    break;
                }
            seen[k] = true;
        }
    std::string out;
    for (int i = 0; i < 16; ++i)
        if (seen[i]) out += "0123456789abcdef"[i];
    if (seen[16]) out += '?';
    return out;
}

// Taps the desktop button of `name` (six or fewer entries, first page).
inline bool tapDesktopEntry(harness::Harness& h, const std::string& name) {
    std::vector<std::string> names = desktopNames();
    for (size_t i = 0; i < names.size() && i < 6; ++i)
        if (names[i] == name) {
            tapCell(h, 10, 3 + 7 * (int)i);
            return true;
        }
    return false;
}

// Writes the last frame as <QUORLS_SCREENSHOT_DIR>/<name>.png; false when
// no folder is named.
inline bool saveScreenshot(harness::Harness& h, const std::string& name) {
    const char* dir = std::getenv("QUORLS_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') return false;
    int w = h.frameWidth(), ht = h.frameHeight();
    std::vector<unsigned char> rgba((size_t)w * ht * 4);
    for (int y = 0; y < ht; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = h.pixel(x, y);
            unsigned char* out = &rgba[((size_t)y * w + x) * 4];
            out[0] = (unsigned char)(p >> 16);
            out[1] = (unsigned char)(p >> 8);
            out[2] = (unsigned char)p;
            out[3] = 0xFF;
        }
    std::string path = std::string(dir) + "/" + name + ".png";
    return stbi_write_png(path.c_str(), w, ht, 4, rgba.data(), w * 4) != 0;
}

}  // namespace ostest
