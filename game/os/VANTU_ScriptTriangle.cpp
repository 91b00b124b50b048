// What a script's TRIANGLE hands the renderer. See VANTU_ScriptTriangle.h.
#include "VANTU_ScriptTriangle.h"

#include <algorithm>
#include <cmath>

namespace scripttriangle {

namespace {

// One Sutherland-Hodgman pass: the part of `in` on the kept side of an edge,
// where `side` is not negative.
template <class Side>
int clipEdge(const Point* in, int n, Point* out, Side side) {
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const Point& a = in[i];
        // The modulo joins the last corner to the first; an empty polygon never enters the loop.
        const Point& b = in[(i + 1) % n];
        const double sa = side(a), sb = side(b);
        if (sa >= 0) out[kept++] = a;
        if ((sa >= 0) != (sb >= 0)) {
            // The signs differ here, so the divisor is never zero: sides 3 and -1 give t = 0.75,
            // three quarters of the way to b.
            const double t = sa / (sa - sb);
            out[kept++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        }
    }
    return kept;
}

bool inside(const Point& p, const Box& box) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

}  // namespace

int clipToBox(Point* corners, int n, const Box& box) {
    // The passes swap the two arrays, and their even number leaves the result in `corners`. A
    // count of 0 passes through unchanged.
    Point other[MAX_CUT_CORNERS];
    n = clipEdge(corners, n, other, [&box](Point p) { return p.x - box.left; });
    n = clipEdge(other, n, corners, [&box](Point p) { return box.right - p.x; });
    n = clipEdge(corners, n, other, [&box](Point p) { return p.y - box.top; });
    n = clipEdge(other, n, corners, [&box](Point p) { return box.bottom - p.y; });
    return n;
}

// Adds to `rowsLooked` without resetting it, so the caller must give it a starting value.
bool coversPixelCentre(const Point* v, int& rowsLooked) {
    // Corners on one line (exact: they are whole numbers) enclose nothing.
    const double twiceArea =
        (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);
    if (twiceArea == 0) return false;
    const double top = std::min({v[0].y, v[1].y, v[2].y});
    const double bottom = std::max({v[0].y, v[1].y, v[2].y});
    // The first row whose centre is not above the top corner: a top of 3 gives ceil(2.5) = 3.
    const int firstRow = (int)std::max(0.0, std::ceil(top - 0.5));
    for (int y = firstRow; y < LAYER_HEIGHT && y + 0.5 <= bottom; ++y) {
        ++rowsLooked;
        const double centre = y + 0.5;
        double left = INFINITY, right = -INFINITY;
        for (int i = 0; i < 3; ++i) {
            const Point& a = v[i];
            const Point& b = v[(i + 1) % 3];
            // An end exactly on the centre line counts with the lesser y, so level edges are
            // skipped and the division below never meets equal heights.
            if ((a.y <= centre) == (b.y <= centre)) continue;
            const double x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        // Centres from `left` up to but not including `right` count: 2 to 5 gives columns 2 to 4,
        // while 3.2 to 3.4 gives from 3, to 2, so none.
        const double from = std::max(0.0, std::ceil(left - 0.5));
        const double to = std::min(LAYER_WIDTH - 1, std::ceil(right - 0.5) - 1);
        if (to >= from) return true;
    }
    return false;
}

// The band is a convex box, so three corners inside it, border included, put the whole triangle
// inside.
bool insideGuardBand(const Point* triangle) {
    return inside(triangle[0], GUARD_BAND) && inside(triangle[1], GUARD_BAND) &&
           inside(triangle[2], GUARD_BAND);
}

}  // namespace scripttriangle
