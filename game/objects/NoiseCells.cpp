// The noise cell grid's index and marking.
#include "NoiseCells.h"

#include <cmath>

int noise_cell_index(float x, float y) {
    const float index = std::trunc(x / 10.0f + 32.0f * (y / 10.0f));
    // Checked as a float: an off-screen or non-finite position must not
    // reach the integer conversion.
    if (!(index >= 0.0f && index < static_cast<float>(NOISE_CELL_COUNT))) return -1;
    return static_cast<int>(index);
}

void mark_noise_cell(unsigned char (&cells)[NOISE_CELL_COUNT], float x, float y) {
    const int i = noise_cell_index(x, y);
    if (i >= 0) cells[i] = 1;
}
