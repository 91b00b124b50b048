// The noise grid's index: the cell formula for blocks on the screen, and no
// mark at all (never a write outside the 1536 cells) for blocks off it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NoiseCells.h"

TEST(NoiseCells, TheIndexIsRowTimes32PlusColumnAndOffScreenBlocksMarkNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float x, y;
        int index;
    } cases[] =
        {
            // clang-format off
        {0, 0, 0},           {50, 60, 6 * 32 + 5}, {310, 470, 1535},
        {-5, 0, 0},          // trunc(-0.5) is 0: the formula's own answer
        {320, 0, 32},        // one column past the right edge reads as the next row
        {320, 470, -1},      {0, 480, -1},         {-10, 0, -1},
        {0, -10, -1},        {1e30f, 0, -1},       {-1e30f, 5, -1},
        {inf, 0, -1},        {std::nanf(""), 0, -1},
            // clang-format on
        };
    for (const auto& c : cases) {
        EXPECT_EQ(noise_cell_index(c.x, c.y), c.index) << c.x << ", " << c.y;
        unsigned char cells[NOISE_CELL_COUNT] = {};
        mark_noise_cell(cells, c.x, c.y);
        int marked = 0;
        for (unsigned char v : cells) marked += v;
        EXPECT_EQ(marked, c.index >= 0 ? 1 : 0);
        if (c.index >= 0) {
            EXPECT_EQ(cells[c.index], 1);
        }
    }
}
