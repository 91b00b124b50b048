// What a script's TRIANGLE hands the renderer. A triangle that covers no
// pixel centre of the app layer is dropped (the renderer would set it up and
// fill nothing); one with a corner past the guard band, a layer's width and
// height beyond each edge of the layer, is cut to the band, where Mesa's
// rasterizer no longer has to clip far corners itself; any other is kept
// exactly as given. Also the clip of a polygon to a box, which the fill
// allowance shares. Depends on nothing.
#pragma once

namespace scripttriangle {

struct Point {
    double x, y;
};

// An axis-aligned box: left <= x <= right, top <= y <= bottom.
struct Box {
    double left, top, right, bottom;
};

// The app layer (what a CLEAR covers) and the band around it.
constexpr double LAYER_WIDTH = 320;
constexpr double LAYER_HEIGHT = 480;
constexpr Box LAYER = {0, 0, LAYER_WIDTH, LAYER_HEIGHT};
constexpr Box GUARD_BAND = {-LAYER_WIDTH, -LAYER_HEIGHT, 2 * LAYER_WIDTH, 2 * LAYER_HEIGHT};

// A triangle cut by a box's four edges has at most seven corners.
constexpr int MAX_CUT_CORNERS = 7;

// Cuts the convex polygon `corners` (n of them, the array room for
// MAX_CUT_CORNERS) to `box` in place; answers the corners left.
int clipToBox(Point* corners, int n, const Box& box);

// Whether the centre (x + 0.5, y + 0.5) of some pixel of the layer lies
// inside the triangle: on each pixel row a centre counts from the left
// edge's crossing on and up to, not including, the right edge's.
// `rowsLooked` counts the rows looked at.
bool coversPixelCentre(const Point* triangle, int& rowsLooked);

// Whether every corner lies within the guard band (its edges included).
bool insideGuardBand(const Point* triangle);

}  // namespace scripttriangle
