// The sprite table's rules: formulas, point lists with unset frames, random
// cuts (two draws a frame, x first), shared rectangles, and the row order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteTable.h"

namespace {

// Checks the sprite table by comparing rows, frame positions, boxes and offsets with fixed
// expected values. Tests get a row by name through SpriteTable::find or walk SpriteTable::rows(),
// then hand it to SpriteTable::framePoint, which fills in a point and returns whether the frame
// has one. The helper at() joins both steps: a missing row or unset frame fails the running test
// without ending it, and a missing row comes back as (-1, -1). The random rows take their numbers
// from a callable, so a fixed sequence makes their positions predictable.
SpriteTable::FramePoint at(const char* global, int k) {
    SpriteTable::FramePoint p{-1, -1};
    const SpriteTable::SpriteRow* row = SpriteTable::find(global);
    EXPECT_NE(row, nullptr) << global;
    // EXPECT_NE doesn't leave the function, so the null row needs this guard as well. The ASSERT
    // macros can't be used here because at() returns a value.
    if (row) {
        EXPECT_TRUE(SpriteTable::framePoint(*row, k, p)) << global << " " << k;
    }
    return p;
}

}  // namespace

TEST(SpriteTable, FramePositions) {
    struct Case {
        const char* global;
        int k;
        int x, y;
    };
    // Frames of one sprite at different k pin its formula. For spr_codePage437, 65 is 4 * 16 + 1,
    // giving x = 512 + 10 = 522 and y = 640 + 40 = 680; 255 is 15 * 16 + 15, giving 662 and 790.
    const Case cases[] = {
        // clang-format off
        {"spr_codePage437", 0, 512, 640},   {"spr_codePage437", 65, 522, 680},
        {"spr_codePage437", 255, 662, 790}, {"spr_font", 40, 150, 190},
        {"spr_font", 65, 400, 190},         {"spr_terminal_iOS_places", 17, 572, 120},
        {"spr_HD_waterfall", 2, 539, 530},  {"spr_sculls", 2, 430, 280},
        {"spr_boatHere", 3, 40, 0},         {"spr_unlocking", 4, 100, 170},
        {"spr_pizzatime_BURRITO", 3, 80, 90}, {"spr_upload", 63, 390, 210},
        {"spr_VANTU", 1, 100, 190},         {"spr_boss", 1, 56, 230},
        {"tile_mulder", 11, 270, 460},      {"spr_DARKVANTU", 2, 410, 128},
        // clang-format on
    };
    for (const Case& c : cases) {
        SpriteTable::FramePoint p = at(c.global, c.k);
        EXPECT_EQ(p.x, c.x) << c.global << " frame " << c.k;
        EXPECT_EQ(p.y, c.y) << c.global << " frame " << c.k;
    }
}

TEST(SpriteTable, SizesAndRectanglesDifferOnlyWhereTheTableSaysSo) {
    const SpriteTable::SpriteRow* boss = SpriteTable::find("spr_boss");
    const SpriteTable::SpriteRow* vantu = SpriteTable::find("spr_VANTU");
    ASSERT_TRUE(boss && vantu);
    EXPECT_EQ(boss->width, 160);
    EXPECT_EQ(boss->rectWidth, 16);
    EXPECT_EQ(vantu->height, 80);
    EXPECT_EQ(vantu->rectHeight, 10);
    int differing = 0;
    // Each row adds at most one, even if both its width and height differ. The boss and VANTU rows
    // checked above already make two, so no other row may differ.
    for (const SpriteTable::SpriteRow& row : SpriteTable::rows())
        differing += row.width != row.rectWidth || row.height != row.rectHeight;
    EXPECT_EQ(differing, 2);
}

TEST(SpriteTable, ListsLeaveLaterFramesUnset) {
    const SpriteTable::SpriteRow* water = SpriteTable::find("spr_HD_water");
    ASSERT_NE(water, nullptr);
    // The frame count stays 18 although just frames 0 to 4 have a point. Frames 5 to 17 are valid
    // but unset, while 18 and -1 lie outside the row; framePoint answers false to both kinds.
    EXPECT_EQ(water->frames, 18);
    SpriteTable::FramePoint p;
    EXPECT_TRUE(SpriteTable::framePoint(*water, 4, p));
    EXPECT_EQ(p.x, 586);
    for (int k = 5; k < 18; ++k) EXPECT_FALSE(SpriteTable::framePoint(*water, k, p)) << k;
    EXPECT_FALSE(SpriteTable::framePoint(*water, 18, p));
    EXPECT_FALSE(SpriteTable::framePoint(*water, -1, p));
}

TEST(SpriteTable, BoxesAndOffsets) {
    struct Case {
        const char* global;
        bool box;
        int l, r, t, b;
        bool off;
        int ox, oy;
    };
    // The flags can't be worked out from the numbers: spr_sprite61 has a box of all zeros and
    // spr_GHOSTBLAST an offset of (0, 0), while spr_codePage437 has the same zeros with both flags
    // off.
    const Case cases[] = {
        {"spr_rock", true, 0, 0, 9, 9, false, 0, 0},
        {"spr_scientist", true, 4, 7, 0, 9, true, 5, 5},
        {"spr_sprite61", true, 0, 0, 0, 0, false, 0, 0},
        {"spr_GHOSTBLAST", true, 2, 7, 0, 9, true, 0, 0},
        {"spr_VANTU", false, 0, 0, 0, 0, true, 40, 40},
        {"spr_codePage437", false, 0, 0, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        const SpriteTable::SpriteRow* row = SpriteTable::find(c.global);
        ASSERT_NE(row, nullptr) << c.global;
        EXPECT_EQ(row->hasBox, c.box) << c.global;
        EXPECT_EQ(row->boxLeft, c.l) << c.global;
        EXPECT_EQ(row->boxRight, c.r) << c.global;
        EXPECT_EQ(row->boxTop, c.t) << c.global;
        EXPECT_EQ(row->boxBottom, c.b) << c.global;
        EXPECT_EQ(row->hasOffset, c.off) << c.global;
        EXPECT_EQ(row->offsetX, c.ox) << c.global;
        EXPECT_EQ(row->offsetY, c.oy) << c.global;
    }
}

TEST(SpriteTable, RandomRowsDrawTwiceAFrameXFirst) {
    std::vector<std::string> randomRows;
    int draws = 0, next = 0;
    auto random = [&] {
        ++draws;
        return (next++ * 37) % 100;
    };
    for (const SpriteTable::SpriteRow& row : SpriteTable::rows()) {
        if (row.rule.kind != SpriteTable::FrameRule::Random) continue;
        randomRows.push_back(row.global);
        for (int k = 0; k < row.frames; ++k) {
            int before = next;
            SpriteTable::FramePoint p;
            ASSERT_TRUE(SpriteTable::framePoint(row, k, p, random));
            EXPECT_EQ(p.x, row.rule.baseX + (before * 37) % 100);
            EXPECT_EQ(p.y, row.rule.baseY + ((before + 1) * 37) % 100);
            EXPECT_TRUE(p.x >= 0 && p.x <= 319 && p.y >= 0 && p.y <= 499);
        }
    }
    // The total catches an extra draw, which the checks above would miss because they take their
    // starting index afresh for each frame. 96 draws make 48 frames over the six random rows.
    EXPECT_EQ(draws, 96);
    const std::vector<std::string> expected = {
        "spr_glitchportal",        "spr_glitchportal_GL1[0]", "spr_glitchportal_GL1[1]",
        "spr_glitchportal_GL1[2]", "spr_glitchportal_GL1[3]", "spr_glitchportal_GL1[4]"};
    EXPECT_EQ(randomRows, expected);
}

TEST(SpriteTable, RowOrderAndSharedRectangles) {
    const std::vector<SpriteTable::SpriteRow>& rows = SpriteTable::rows();
    // An ASSERT, since front(), rows[1] and back() below need the rows to exist.
    ASSERT_EQ(rows.size(), 117u);
    EXPECT_STREQ(rows.front().global, "SPR_WHITEBLOCK");
    EXPECT_STREQ(rows[1].global, "spr_codePage437");
    EXPECT_STREQ(rows.back().global, "tile_mulder");
    // The two backgrounds are one rectangle list; the burrito prize reuses
    // the pizza's noise frames.
    for (int k = 0; k < 10; ++k) {
        SpriteTable::FramePoint a = at("spr_SPECIALpizzaBackground_PIZZA", k);
        SpriteTable::FramePoint b = at("spr_SPECIALpizzaBackground_BURRITO", k);
        EXPECT_TRUE(a.x == b.x && a.y == b.y) << k;
    }
    SpriteTable::FramePoint pizza = at("spr_pizzatime_PIZZA", 3),
                            burrito = at("spr_pizzatime_BURRITO", 3);
    EXPECT_TRUE(pizza.x == burrito.x && pizza.y == burrito.y);
    EXPECT_EQ(SpriteTable::find("spr_nothing"), nullptr);
}
