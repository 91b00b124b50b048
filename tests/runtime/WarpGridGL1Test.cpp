// The warp grid on the OpenGL 1 path (the context's version forced below 2 in
// this test's environment): each cell of the grid draws its own portal
// sprite where the cell lies, and the cells left empty stay black.
#include <gtest/gtest.h>

#include <string>

#include "GameGlobals.h"
#include "Orvex-Renderer.h"
#include "QUORLSSSprogram.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "scQuorlsRoom.h"

namespace {

int litPixelsOfCell(harness::Harness& h, int column, int row) {
    int lit = 0;
    for (int y = row * 10 + 2; y < row * 10 + 8; ++y)
        for (int x = column * 10 + 2; x < column * 10 + 8; ++x) lit += (h.pixel(x, y) & 0xFFFFFF) != 0;
    return lit;
}

TEST(WarpGridGL1, EachCellDrawsItsPortalWhereItLies) {
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    h.launch();
    ostest::enterWorldFromDesktop(h);
    for (int i = 0; i < 4 && !(__quorlsroom && room == 2); ++i) h.tick();
    ASSERT_NE(__quorlsroom, nullptr) << "the start room never began";
    ASSERT_FALSE(Orvex::OpenGL2()) << "run with MESA_GL_VERSION_OVERRIDE=1.5";

    // One cell of each kind on row 10, five cells apart, far from the player.
    const unsigned char kinds[] = {1, 2, 4, 8, 16};
    constexpr int ROW = 10;
    for (int k = 0; k < 5; ++k) __quorlsroom->warpGrid[ROW * 32 + 2 + 6 * k] = kinds[k];
    _GLOBAL_WARPING = true;
    h.tick(2);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("a cell of " + std::to_string(kinds[k]));
        EXPECT_GT(litPixelsOfCell(h, 2 + 6 * k, ROW), 0) << "drawn in its cell";
        EXPECT_EQ(litPixelsOfCell(h, 5 + 6 * k, ROW), 0) << "nothing between the cells";
    }
    _GLOBAL_WARPING = false;
    for (int k = 0; k < 5; ++k) __quorlsroom->warpGrid[ROW * 32 + 2 + 6 * k] = 0;
}

}  // namespace
