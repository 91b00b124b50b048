// The screen's grid of noise cells: 32 x 48 cells of 10 pixels, one byte a
// cell, row by row. No dependencies, so it is also tested on its own under
// the sanitizers.
#pragma once

constexpr int NOISE_CELL_COUNT = 32 * 48;

// trunc(x / 10 + 32 * (y / 10)) in single precision (row * 32 + column for
// a point on the grid), or -1 when that lies outside 0 .. 1535: a block off
// the screen marks nothing.
int noise_cell_index(float x, float y);

// Marks the cell of (x, y) in `cells` when it has one.
void mark_noise_cell(unsigned char (&cells)[NOISE_CELL_COUNT], float x, float y);
