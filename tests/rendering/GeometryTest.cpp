// Hitbox overlap and circle points: no GL context needed.
#include <gtest/gtest.h>

#include "Orvex-Hitbox.h"
#include "Orvex-LineDrawer.h"

namespace {

// Checks two pieces of plain arithmetic: whether hitboxes overlap, and which points a circle is
// broken into. Hitboxes are built by a helper that joins a position to a box offset and size,
// while the circle test reads the line drawer's point store directly and never draws.
Orvex::Hitbox box(int x, int y, int left, int top, int width, int height) {
    Orvex::Hitbox h(left, top, width, height);
    h.x = x;
    h.y = y;
    return h;
}

TEST(Hitbox, HalfOpenOverlap) {
    struct Case {
        Orvex::Hitbox a, b;
        bool hits;
    } cases[] = {
        // clang-format off
        {box(0, 0, 0, 0, 10, 10), box(10, 0, 0, 0, 10, 10), false},  // touching right edge
        {box(0, 0, 0, 0, 10, 10), box(9, 0, 0, 0, 10, 10), true},
        {box(0, 0, 0, 0, 10, 10), box(0, 10, 0, 0, 10, 10), false},  // touching bottom edge
        {box(0, 0, 0, 0, 10, 10), box(0, 9, 0, 0, 10, 10), true},
        {box(10, 0, 0, 0, 10, 10), box(0, 0, 0, 0, 10, 10), false},  // touching left edge
        {box(5, 0, 0, 0, 0, 10), box(0, 0, 0, 0, 10, 10), true},     // zero width strictly inside
        {box(5, 0, 0, 0, 0, 10), box(5, 0, 0, 0, 5, 10), false},     // zero width on the left edge
        {box(20, 20, -5, -5, 10, 10), box(0, 0, 14, 14, 2, 2), true},  // offsets move the boxes
        {box(20, 20, -5, -5, 10, 10), box(0, 0, 13, 13, 2, 2), false},
        {box(0, 0, 0, 0, 10, 10), box(3, 3, 0, 0, 2, 2), true},      // contained
        // clang-format on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.hits(c.b), c.hits) << "a at " << c.a.x + c.a.left << "," << c.a.y + c.a.top
                                         << " b at " << c.b.x + c.b.left << "," << c.b.y + c.b.top;
    }
    Orvex::Hitbox empty;
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.x, 0);
}

TEST(LineDrawer, CirclePoints) {
    Orvex::LineDrawer lines(nullptr, nullptr);
    lines.addCircle(160, 240, 100, 0);
    EXPECT_EQ(lines.getPointCount(), 0);
    // Four segments store both of their ends, so 4 * 2 = 8 points of 9 floats make 72. The end of
    // one segment is repeated as the start of the next.
    lines.addCircle(160, 240, 100, 4);
    ASSERT_EQ(lines.getPointCount(), 8);
    ASSERT_EQ(lines.getFloatCount(), 72);
    const float expected[8][2] = {{260, 240}, {160, 340}, {160, 340}, {60, 240},
                                  {60, 240},  {160, 140}, {160, 140}, {260, 240}};
    const float* p = lines.getPoints();
    for (int i = 0; i < 8; ++i) {
        // Positions get a tolerance because they come from rounded circle arithmetic; the constant
        // floats after them are compared exactly.
        EXPECT_NEAR(p[i * 9 + 0], expected[i][0], 1e-3) << i;
        EXPECT_NEAR(p[i * 9 + 1], expected[i][1], 1e-3) << i;
        const float rest[7] = {0, 0, 1, 1, 1, 41 / 1024.0f, 993 / 1024.0f};  // z, cyan, fixed texel
        for (int k = 0; k < 7; ++k) EXPECT_EQ(p[i * 9 + 2 + k], rest[k]) << i << "." << k;
    }
    EXPECT_EQ(lines.getUniformLocation(), -1);
}

}  // namespace
