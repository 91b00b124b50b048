// The flooding script apps of the flood test and of its benchmark: prints
// that alternate a line that fits with one that does not, a plain flood,
// draws that cover the screen many times over or cost the renderer more
// than they cover (thin diagonals, triangles of no area far out), floods of
// titles and of empty prints, with two apps that draw a lot but within the
// fill allowance; and the honest app they are measured against, which
// spends the whole allowance on thirty clears. Each is the body of run().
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
    bool spendsItsBudget = false;  // its first run does more than a call may: the notification
};

// Every app counts its frames in `pulse` and changes what it shows each
// frame, so that none sits still: most draw the app area's last cell in
// one of two colours (below everything else they draw), those that clear
// the layer clear it in one of two colours.
inline std::string app(const std::string& run) {
    return "function open() end\nfunction close() end\nfunction run()\n"
           "pulse = (pulse or 0) + 1\n" + run + "\nend\n";
}

// The last cell, in one of two colours by the frame.
const std::string CELL = "COLOR(0, 1 + pulse % 2) RECT(31, 44, 1, 1)\n";
// Its window pixels, which the reference frames leave out.
inline bool inCell(int x, int y) { return x >= 310 && y >= 470; }
// What the cell covers, in pixels.
constexpr long long CELL_PIXELS = 100;

// The honest app: the whole fill allowance spent on thirty clears of the
// layer, each frame in another colour (what they cover, all of it drawn).
inline Flood honestAnchor() {
    return {"thirtyclears", "COLOR(3, pulse % 16) for i = 1, 30 do CLEAR() end", false, false,
            30LL * 320 * 480, ""};
}

inline std::vector<Flood> scriptFloods() {
    // Lines that spend the allowance, then empty lines that always fit
    // between lines that never do: the notice must not come back with each
    // of them, and it is paid for like the lines.
    const std::string alternating =
        "big = big or string.rep('b', 17 * 1024)\n"
        "for i = 1, 20 do print(string.rep('l', 999)) end\n"
        "for i = 1, 100 do print('') print(big) end\n" +
        CELL;
    auto screenOfText = [](int fg, int bg) {
        return "COLOR(" + std::to_string(fg) + ", " + std::to_string(bg) +
               ") for row = 0, 44 do TEXT(0, row, '0123456789abcdefghijklmnopqrstuv') end\n";
    };
    // Clears the layer in one of two colours by the frame.
    auto pulsingClear = [](int fg, int bg) {
        return "COLOR(" + std::to_string(fg) + ", " + std::to_string(bg) + " + pulse % 2) CLEAR()\n";
    };
    // A thin diagonal: its box is the whole area, what it covers 240 pixels.
    const std::string diagonal = "TRIANGLE(0, 0, 320, 480, 321, 480)";
    // A triangle of no area reaching `far` pixels out on both sides.
    auto flat = [](int far) {
        const std::string f = std::to_string(far);
        return "for i = 1, 12000 do TRIANGLE(-" + f + ", -" + f + ", " + f + ", " + f +
               ", 0, 0) end\n";
    };
    return {
        {"alternating", alternating, false, false, 0, ""},
        {"alternatingpiped", alternating, true, false, 0, ""},
        {"flood",
         "half = half or string.rep('f', 2^19)\n"
         "for i = 1, 2000 do print(string.rep('g', 200)) end for i = 1, 2 do print(half) end\n" +
             CELL,
         true, false, 0, ""},
        // The batch's "full" line comes once the frame's lines are dropped:
        // each triangle covers the one pixel at the layer's top left.
        {"batchfull",
         CELL + "for i = 1, 2000 do print(string.rep('l', 199)) end\n"
                "for i = 1, 12001 do TRIANGLE(0, 0, 2, 0, 0, 2) end",
         false, false, 0, ""},
        // Each covers the whole layer in the cell's colour.
        {"triangles", CELL + "for i = 1, 13000 do TRIANGLE(-1e5, -1e5, 1e5, -1e5, 0, 1e5) end",
         false, true, 0, ""},
        {"rectangles", "COLOR(1, 4 + pulse % 2) for i = 1, 3000 do RECT(0, 0, 32, 45) CLEAR() end",
         false, true, 0, ""},
        // The batch fills up first.
        {"text", "for i = 1, 20 do " + screenOfText(1, 4) + " end\n" + CELL, false, false, 0, ""},
        // The clear, then 10,000 diagonals.
        {"thintriangles", pulsingClear(2, 5) + "for i = 1, 10000 do " + diagonal + " end", false,
         true, 0, ""},
        // Four screens of text, strip and glyphs: eight app areas; the last
        // screen covers the first three.
        {"eightareas",
         screenOfText(1, 4) + screenOfText(2, 5) + screenOfText(3, 6) + screenOfText(14, 9) + CELL,
         false, false, 8LL * 320 * 450, screenOfText(14, 9) + CELL},
        // Triangles of no area, far out, less far, and with every corner
        // inside the layer: nothing to draw.
        {"fartriangles", CELL + flat(1000000), false, false, 0, ""},
        {"neartriangles", CELL + flat(5000), false, false, 0, ""},
        {"flattriangles", CELL + "for i = 1, 12000 do TRIANGLE(10, 10, 300, 300, 100, 100) end",
         false, false, 0, ""},
        // The clear, then all the batch holds after it.
        {"diagonalbatch", pulsingClear(2, 5) + "for i = 1, 11998 do " + diagonal + " end", false,
         true, 0, ""},
        {"diagonals", pulsingClear(2, 5) + "for i = 1, 3000 do " + diagonal + " end", false, true,
         0, ""},
        // Each title costs about 80 instructions' time, each print about
        // 46: more than a run may spend, so the first frame ends the app.
        {"titles", CELL + "for i = 1, 300000 do TITLE('x') end", false, false, 0, "", true},
        {"prints", CELL + "for i = 1, 300000 do print('') end", false, false, 0, "", true},
    };
}

}  // namespace floods
