// What a script app's draws may cover in one shell frame. The renderer fills
// a draw after the script's call has returned, where neither the call's
// budget nor the frame's time limit looks, so each draw is charged the
// pixels its triangles cover, each clipped to the app layer (a thin
// diagonal costs its area, not its box). Past the allowance the frame's
// further draws are dropped whole, never cut, and one line within the app's
// output allowance says so. Depends on the batch and the output allowance.
#pragma once

namespace Orvex {
struct BatchVertex;
}

// The app layer's pixels, as a CLEAR covers them.
constexpr int VANTU_APP_LAYER_WIDTH = 320;
constexpr int VANTU_APP_LAYER_HEIGHT = 480;
// Thirty clears of the whole layer a frame: eight screens of text are a
// quarter of it, and a real app draws its screen once.
constexpr double VANTU_SCRIPT_FILL_PIXELS =
    30.0 * VANTU_APP_LAYER_WIDTH * VANTU_APP_LAYER_HEIGHT;

// The line said when a frame's draws begin to be dropped.
extern const char* const SCRIPT_FILL_DROPPING_LINE;

// Called at the start of every shell frame.
void startScriptFillFrame();

// The pixels that the triangles of vertices [from, to) cover within the app layer.
double coveredPixels(const Orvex::BatchVertex* vertices, int from, int to);

// Takes `pixels` for one draw: true to keep it; false to drop it, and every
// further draw until the next frame.
bool takeScriptFill(double pixels);
