// The app area of the last frame (below the 30-pixel title bar) and a
// difference between two of them that names the first cell that differs,
// for tests that hold an app's screen against a picture drawn through the
// same API in its place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/Harness.h"

namespace ostest {

inline std::vector<uint32_t> appArea(harness::Harness& h) {
    std::vector<uint32_t> pixels;
    for (int y = 30; y < h.frameHeight(); ++y)
        for (int x = 0; x < 320 && x < h.frameWidth(); ++x) pixels.push_back(h.pixel(x, y));
    return pixels;
}

// "" when equal, else how many pixels differ and the first one's cell.
inline std::string appAreaDifference(const std::vector<uint32_t>& got,
                                     const std::vector<uint32_t>& want) {
    if (got.empty()) return "no frame captured";
    size_t count = 0, first = 0;
    for (size_t i = 0; i < got.size() && i < want.size(); ++i)
        if (got[i] != want[i] && count++ == 0) first = i;
    if (count == 0 && got.size() == want.size()) return "";
    char text[160];
    std::snprintf(text, sizeof text,
                  "%zu pixels differ, the first in cell (%zu, %zu): %08X where the picture has %08X",
                  count, first % 320 / 10, first / 320 / 10, (unsigned)got[first],
                  (unsigned)want[first]);
    return text;
}

}  // namespace ostest
