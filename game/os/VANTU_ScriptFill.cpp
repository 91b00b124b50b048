// Script fill allowance. See VANTU_ScriptFill.h.
#include "VANTU_ScriptFill.h"

#include <cmath>
#include <cstdio>

#include "Orvex-SpriteBatch.h"
#include "ScriptOutput.h"

const char* const SCRIPT_FILL_DROPPING_LINE =
    "script drawing over its allowance: dropping its draws until the next frame";

namespace {

double filled = 0;
bool dropping = false;

struct Point {
    double x, y;
};

// One Sutherland-Hodgman pass: the part of `in` on the kept side of an edge.
// `side` is positive inside; a triangle clipped by four edges has at most 7 corners.
template <class Side>
int clipEdge(const Point* in, int n, Point* out, Side side) {
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % n];
        const double sa = side(a), sb = side(b);
        if (sa >= 0) out[kept++] = a;
        if ((sa >= 0) != (sb >= 0)) {
            const double t = sa / (sa - sb);
            out[kept++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        }
    }
    return kept;
}

double clippedArea(const Orvex::BatchVertex* v) {
    Point a[8] = {{v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[2].x, v[2].y}};
    Point b[8];
    const double w = VANTU_APP_LAYER_WIDTH, h = VANTU_APP_LAYER_HEIGHT;
    int n = clipEdge(a, 3, b, [](Point p) { return p.x; });
    n = clipEdge(b, n, a, [w](Point p) { return w - p.x; });
    n = clipEdge(a, n, b, [](Point p) { return p.y; });
    n = clipEdge(b, n, a, [h](Point p) { return h - p.y; });
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const Point& p = a[i];
        const Point& q = a[(i + 1) % n];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace

void startScriptFillFrame() {
    filled = 0;
    dropping = false;
}

double coveredPixels(const Orvex::BatchVertex* vertices, int from, int to) {
    double pixels = 0;
    for (int i = from; i + 3 <= to; i += 3) pixels += clippedArea(vertices + i);
    return pixels;
}

bool takeScriptFill(double pixels) {
    if (!dropping && filled + pixels <= VANTU_SCRIPT_FILL_PIXELS) {
        filled += pixels;
        return true;
    }
    if (!dropping) {
        dropping = true;
        char line[96];
        const int bytes = std::snprintf(line, sizeof line, "%s\n", SCRIPT_FILL_DROPPING_LINE);
        if (takeScriptOutput((size_t)bytes)) std::fputs(line, stdout);
    }
    return false;
}
