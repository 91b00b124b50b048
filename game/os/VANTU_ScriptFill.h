// What a script app's draws may cost the renderer in one shell frame. Mesa's
// software renderer fills a draw after the script's call has returned, where
// neither the call's budget nor the frame's time limit looks, so each draw is
// charged a model of that work, fixed in code (no clock): every triangle a
// set-up, then the pixels it covers inside the app layer and a term for its
// edges, the width and height of its part inside the layer (a thin diagonal
// costs the blocks along its edges, not its box and not only its area).
// Past the allowance the frame's further draws are dropped whole, never cut,
// and one line within the app's output allowance says so. Depends on the
// batch, the triangle geometry and the output allowance.
#pragma once

namespace Orvex {
struct BatchVertex;
}

// The app layer's pixels, as a CLEAR covers them.
constexpr int VANTU_APP_LAYER_WIDTH = 320;
constexpr int VANTU_APP_LAYER_HEIGHT = 480;

// The model's units are the pixels of a clear: a triangle's set-up (with
// the script's call that makes it) costs as much as this many, and each
// pixel of its width plus height inside the layer this many. Measured under
// Xvfb with benchmarks/runtime/script_flood_benchmark, each shape's frames
// against thirty clears': 12,000 triangles of one pixel cost 0.40 of them,
// 3,000 diagonals across the layer 2.6 (4,000 pixels each, for 240
// covered), 3,000 of 320 x 2 pixels 0.86, of 2 x 480 pixels 0.78.
constexpr double VANTU_DRAW_TRIANGLE_UNITS = 150;
constexpr double VANTU_DRAW_EDGE_UNITS = 4.5;

// What one CLEAR costs: two triangles, each as wide and as high as the
// layer, that cover it between them.
constexpr double VANTU_DRAW_CLEAR_UNITS =
    2 * (VANTU_DRAW_TRIANGLE_UNITS +
         VANTU_DRAW_EDGE_UNITS * (VANTU_APP_LAYER_WIDTH + VANTU_APP_LAYER_HEIGHT)) +
    (double)VANTU_APP_LAYER_WIDTH * VANTU_APP_LAYER_HEIGHT;
// Thirty clears of the whole layer a frame: eight screens of text cost about
// a third of it, and a real app draws its screen once.
constexpr double VANTU_SCRIPT_FILL_UNITS = 30 * VANTU_DRAW_CLEAR_UNITS;

// The line said when a frame's draws begin to be dropped.
extern const char* const SCRIPT_FILL_DROPPING_LINE;

// Called at the start of every shell frame.
void startScriptFillFrame();

// What the triangles of vertices [from, to) cost the renderer.
double drawCost(const Orvex::BatchVertex* vertices, int from, int to);

// Whether this frame's draws are being dropped: a draw that has no answer
// to give need not be made at all.
bool scriptFillDropping();

// Takes `units` for one draw: true to keep it; false to drop it, and every
// further draw until the next frame.
bool takeScriptFill(double units);
