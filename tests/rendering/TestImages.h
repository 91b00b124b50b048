// Small PNG fixtures written with stb_image_write into a scratch folder:
// the 64 x 64 test atlas (a white block, a frame of four coloured quadrants)
// and arbitrary tiny images. The folder lies under $TMPDIR and goes when
// the test process ends.
#pragma once

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "harness/MakeTempFolder.h"

namespace rendering_test {

// Test atlas layout, pixels from the top-left corner.
const int ATLAS_SIZE = 64;
const int WHITE_X = 0, WHITE_Y = 0;  // 8 x 8 white
const int QUAD_X = 8, QUAD_Y = 0;    // 8 x 8: red | green over blue | yellow

// Removed at exit by the process that made it (never by a forked child).
struct ScratchFolder {
    std::string path = harness::makeTempFolder("rendering-test");
    pid_t owner = getpid();
    ~ScratchFolder() {
        std::error_code error;
        if (!path.empty() && owner == getpid()) std::filesystem::remove_all(path, error);
    }
};

inline std::string scratchDir() {
    static const ScratchFolder folder;
    return folder.path;
}

// rgba: width * height * 4 bytes, top row first.
inline std::string writePng(const std::string& name, int width, int height,
                            const std::vector<unsigned char>& rgba) {
    const std::string path = scratchDir() + "/" + name;
    stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4);
    return path;
}

inline std::string writeTestAtlas() {
    std::vector<unsigned char> rgba(ATLAS_SIZE * ATLAS_SIZE * 4, 0);
    auto put = [&](int x, int y, unsigned char r, unsigned char g, unsigned char b) {
        unsigned char* p = &rgba[(y * ATLAS_SIZE + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = 255;
    };
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            put(WHITE_X + x, WHITE_Y + y, 255, 255, 255);
            const bool right = x >= 4, low = y >= 4;
            if (!low && !right) put(QUAD_X + x, QUAD_Y + y, 255, 0, 0);
            if (!low && right) put(QUAD_X + x, QUAD_Y + y, 0, 255, 0);
            if (low && !right) put(QUAD_X + x, QUAD_Y + y, 0, 0, 255);
            if (low && right) put(QUAD_X + x, QUAD_Y + y, 255, 255, 0);
        }
    }
    return writePng("atlas.png", ATLAS_SIZE, ATLAS_SIZE, rgba);
}

}  // namespace rendering_test
