// Script fill allowance. See VANTU_ScriptFill.h.
#include "VANTU_ScriptFill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Orvex-SpriteBatch.h"
#include "ScriptOutput.h"
#include "VANTU_ScriptTriangle.h"

const char* const SCRIPT_FILL_DROPPING_LINE =
    "script drawing over its allowance: dropping its draws until the next frame";

namespace {

// Both values last for one frame: they carry over from draw to draw and go back to zero only in
// startScriptFillFrame. Units of refused draws are not added.
double filled = 0;
bool dropping = false;

// One triangle: its set-up, and its area and extent within the layer.
double triangleCost(const Orvex::BatchVertex* v) {
    using scripttriangle::Point;
    // Clipping works in place, and each of the four edges can add a corner, so three may grow to
    // seven.
    Point corners[scripttriangle::MAX_CUT_CORNERS] = {
        {v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y}};
    const int n = scripttriangle::clipToBox(corners, 3, scripttriangle::LAYER);
    double twiceArea = 0;
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i < n; ++i) {
        const Point& p = corners[i];
        const Point& q = corners[(i + 1) % n];
        twiceArea += p.x * q.y - q.x * p.y;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // With no corner left the bounds are still infinite, so the extent is set to 0 and only the
    // set-up is charged.
    const double extent = n > 0 ? (right - left) + (bottom - top) : 0;
    // Corners (0,0), (10,0), (0,10) inside the layer cost 150 + 50 + 4.5 * 20 = 290.
    return VANTU_DRAW_TRIANGLE_UNITS + std::fabs(twiceArea) / 2 + VANTU_DRAW_EDGE_UNITS * extent;
}

}  // namespace

void startScriptFillFrame() {
    filled = 0;
    dropping = false;
}

double drawCost(const Orvex::BatchVertex* vertices, int from, int to) {
    double units = 0;
    // One or two vertices left over after the last whole triangle are not charged.
    for (int i = from; i + 3 <= to; i += 3) units += triangleCost(vertices + i);
    return units;
}

bool scriptFillDropping() { return dropping; }

bool takeScriptFill(double units) {
    if (!dropping && filled + units <= VANTU_SCRIPT_FILL_UNITS) {
        filled += units;
        return true;
    }
    if (!dropping) {
        // Set before the output allowance is asked, so the line is tried once a frame even if
        // refused.
        dropping = true;
        char line[96];
        const int bytes = std::snprintf(line, sizeof line, "%s\n", SCRIPT_FILL_DROPPING_LINE);
        if (takeScriptOutput((size_t)bytes)) std::fputs(line, stdout);
    }
    return false;
}
