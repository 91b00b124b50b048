// The flooding script apps of the flood test and of its benchmark: prints
// that alternate a line that fits with one that does not, a plain flood,
// and draws that cover the screen many times over, with two apps that draw
// a lot but well within the fill allowance. Each is the body of run().
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Orvex-SpriteBatch.h"

namespace floods {

// Pixels whose centres lie inside a triangle, within the 320 x 480 app
// layer: what the rasterizer fills, counted row by row.
inline long long pixelsInside(const Orvex::BatchVertex* v) {
    const double top = std::min({v[0].y, v[1].y, v[2].y});
    const double bottom = std::max({v[0].y, v[1].y, v[2].y});
    long long pixels = 0;
    for (int y = std::max(0, (int)std::ceil(top - 0.5)); y < 480 && y + 0.5 <= bottom; ++y) {
        const double centre = y + 0.5;
        double left = 1e18, right = -1e18;
        for (int i = 0; i < 3; ++i) {
            const Orvex::BatchVertex& a = v[i];
            const Orvex::BatchVertex& b = v[(i + 1) % 3];
            if ((a.y <= centre) == (b.y <= centre)) continue;
            const double x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        const double from = std::max(0.0, std::ceil(left - 0.5));
        const double to = std::min(319.0, std::ceil(right - 0.5) - 1);
        if (to >= from) pixels += (long long)(to - from) + 1;
    }
    return pixels;
}

struct Flood {
    std::string name;
    std::string run;        // the body of run()
    bool pipe;              // standard output a pipe read at 1 MB/s, else a file
    bool overDraws;         // each frame draws past the fill allowance
    long long drawnWhole;   // what each frame covers when all of it is drawn; 0 for a flood
    std::string reference;  // a run() that shows the same last frame, drawn within the allowance
};

inline std::string app(const std::string& run) {
    return "function open() end\nfunction close() end\nfunction run()\n" + run + "\nend\n";
}

inline std::vector<Flood> scriptFloods() {
    // Lines that spend the allowance, then empty lines that always fit
    // between lines that never do: the notice must not come back with each
    // of them, and it is paid for like the lines.
    const std::string alternating =
        "big = big or string.rep('b', 17 * 1024)\n"
        "for i = 1, 20 do print(string.rep('l', 999)) end\n"
        "for i = 1, 400 do print('') print(big) end";
    auto screenOfText = [](int fg, int bg) {
        return "COLOR(" + std::to_string(fg) + ", " + std::to_string(bg) +
               ") for row = 0, 44 do TEXT(0, row, '0123456789abcdefghijklmnopqrstuv') end\n";
    };
    // A thin diagonal: its box is the whole area, what it covers 225 pixels.
    Orvex::BatchVertex thin[3] = {};
    thin[1].x = 320;
    thin[1].y = 450;
    thin[2].x = 321;
    thin[2].y = 450;
    const int thinCount = 10000;
    return {
        {"alternating", alternating, false, false, 0, ""},
        {"alternatingpiped", alternating, true, false, 0, ""},
        {"flood",
         "half = half or string.rep('f', 2^19)\n"
         "for i = 1, 2000 do print(string.rep('g', 200)) end for i = 1, 18 do print(half) end",
         true, false, 0, ""},
        // The batch's "full" line comes once the frame's lines are dropped.
        {"batchfull",
         "for i = 1, 2000 do print(string.rep('l', 199)) end\n"
         "for i = 1, 12001 do TRIANGLE(0, 0, 0, 0, 0, 0) end",
         false, false, 0, ""},
        {"triangles", "for i = 1, 13000 do TRIANGLE(-1e5, -1e5, 1e5, -1e5, 0, 1e5) end", false,
         true, 0, ""},
        {"rectangles", "COLOR(1, 4) for i = 1, 3000 do RECT(0, 0, 32, 45) CLEAR() end", false,
         true, 0, ""},
        // The batch fills up first.
        {"text", "for i = 1, 20 do " + screenOfText(1, 4) + " end", false, false, 0, ""},
        // The clear and every triangle.
        {"thintriangles",
         "COLOR(2, 5) CLEAR() for i = 1, " + std::to_string(thinCount) +
             " do TRIANGLE(0, 0, 320, 450, 321, 450) end",
         false, false, 320 * 480 + thinCount * pixelsInside(thin), ""},
        // Four screens of text, strip and glyphs: eight app areas; the last
        // screen covers the first three.
        {"eightareas",
         screenOfText(1, 4) + screenOfText(2, 5) + screenOfText(3, 6) + screenOfText(14, 9), false,
         false, 8LL * 320 * 450, screenOfText(14, 9)},
    };
}

}  // namespace floods
