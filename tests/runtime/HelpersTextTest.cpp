// The game's helper functions that need no window: HSV colours, the
// alignment setter, and where the four text drawers put their glyphs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlobalFunctions.h"

namespace {

// One table row: hue, saturation and value as bytes, each spanning 0 to 255, and the packed colour
// they must give. Every row expects an alpha of FF.
struct HsvCase {
    unsigned char h, s, v;
    unsigned expected;  // 0xAARRGGBB
};

// The hue byte is spread over six sectors as h * 6 / 255. Row (60, 105, 128) gives 1.41, so sector
// 1 with fraction 0.41. With s = 105 / 255 = 0.41, p = 128 * (1 - s) = 75.3 and q = 128 * (1 - s *
// 0.41) = 106.3, which end as the bytes 6A, 80, 4B.
TEST(MakeColorHsv, MatchesTable) {
    const HsvCase cases[] = {
        // clang-format off
        {0, 0, 128, 0xFF808080},    // grey: the value byte itself
        {200, 0, 7, 0xFF070707},    // no saturation ignores the hue
        {0, 255, 255, 0xFFFF0000},  // red
        {60, 105, 128, 0xFF6A804B}, // h = 1.41, part saturated: (q, v, p) = (106.3, 128, 75.3)
        {85, 255, 255, 0xFF00FF00}, // h = 2.0: green
        {170, 255, 255, 0xFF0000FF},// h = 4.0: blue
        {255, 255, 255, 0xFFFF00FF},// h = 6 takes the last sector: (v, p, v)
        {0, 255, 0, 0xFF000000},    // no value: black
        // clang-format on
    };
    // The message casts the bytes to int because a stream would print an unsigned char as a
    // character.
    for (const HsvCase& c : cases)
        EXPECT_EQ(make_color_hsv(c.h, c.s, c.v), c.expected)
            << "hsv " << int(c.h) << " " << int(c.s) << " " << int(c.v);
}

TEST(DrawSetHalign, OutOfRangeGivesLeft) {
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {100, 0}};
    for (const auto& c : cases) {
        // Starting from 1 shows that a bad value resets the alignment: a setter that merely
        // ignored 3 would leave 1 here, not 0.
        draw_set_halign(1);
        draw_set_halign(c[0]);
        EXPECT_EQ(gm_font_halign, c[1]) << "halign " << c[0];
    }
    // The alignment is a global that outlives the test, so it goes back to left.
    draw_set_halign(0);
}

// Collects the glyphs of one text in the letters font. The alignment is set just for this call and
// put back to left, so cases do not depend on their order.
std::vector<TextGlyph> layout(float x, float y, const std::string& text, int halign = 0) {
    draw_set_halign(halign);
    std::vector<TextGlyph> out;
    layout_text(x, y, text, out);
    draw_set_halign(0);
    return out;
}

std::vector<TextGlyph> cells(float x, float y, const std::string& text, float cell) {
    std::vector<TextGlyph> out;
    layout_text_cells(x, y, text, cell, out);
    return out;
}

void expectGlyphs(const std::vector<TextGlyph>& got, const std::vector<TextGlyph>& want,
                  const char* what) {
    // A fatal check, since the loop below indexes both lists by the wanted size. It leaves just
    // this helper; the caller goes on with its next case.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].frame, want[i].frame) << what << " glyph " << i;
        EXPECT_EQ(got[i].x, want[i].x) << what << " glyph " << i;
        EXPECT_EQ(got[i].y, want[i].y) << what << " glyph " << i;
    }
}

TEST(DrawText, LettersFontLayout) {
    struct Case {
        const char* what;
        float x, y;
        std::string text;
        int halign;
        std::vector<TextGlyph> want;
    };
    // A frame is the byte minus 61: 'A' (65) is 4, 'a' (97) is 36. Centring moves a line left by
    // half its length in whole 10-pixel cells, so ABC moves 3 div 2 = 1 cell, from 160 to 150.
    const Case cases[] = {
        {"centred AB", 160, 0, "AB", 1, {{4, 150, 0}, {5, 160, 0}}},
        {"centred ABC leans right", 160, 0, "ABC", 1, {{4, 150, 0}, {5, 160, 0}, {6, 170, 0}}},
        {"space leaves its cell", 0, 0, "a b", 0, {{36, 0, 0}, {37, 20, 0}}},
        {"colon is the at sign", 0, 0, "A:B", 0, {{4, 0, 0}, {3, 10, 0}, {5, 20, 0}}},
        {"digits draw nothing", 5.9f, 7.9f, "1A", 0, {{4, 15, 7}}},
        {"# breaks the line", 30, 40, "AB#C", 0, {{4, 30, 40}, {5, 40, 40}, {6, 30, 50}}},
        {"each line centred on its own width",
         100,
         0,
         "ABCD#E",
         1,
         {{4, 80, 0}, {5, 90, 0}, {6, 100, 0}, {7, 110, 0}, {8, 100, 10}}},
        {"a final # counts in the last line", 100, 0, "AB#", 1, {{4, 90, 0}, {5, 100, 0}}},
        {"right alignment ends at x", 100, 0, "AB", 2, {{4, 80, 0}, {5, 90, 0}}},
        {"empty text", 0, 0, "", 1, {}},
    };
    for (const Case& c : cases) expectGlyphs(layout(c.x, c.y, c.text, c.halign), c.want, c.what);
}

TEST(DrawText, CentringBeyondTheMeasuredLinesStaysInBounds) {
    // 40 lines: lines 32 and later take the width of line 31 (2 bytes).
    std::string text;
    for (int i = 0; i < 40; ++i) text += i == 31 ? "AB#" : "ABCD#";
    text += "ABCD";
    std::vector<TextGlyph> out = layout(100, 0, text, 1);
    // 39 lines of four letters, one of two and the unterminated last line of four make 162.
    ASSERT_EQ(out.size(), 40u * 4 + 2);
    const TextGlyph& first = out[0];
    EXPECT_EQ(first.x, 80);
    const TextGlyph& last = out.back();
    EXPECT_EQ(last.y, 400);
    // With its own width of four the last line would start at 80 and this glyph would stand at
    // 110, not 120.
    EXPECT_EQ(last.x, 100 - 10 + 30);  // (2 div 2) cells left of x, fourth cell
}

// Read as a signed char, C8 would be -56 instead of 200. The second text is split into two
// literals because a hex escape swallows every hex digit after it, including the A.
TEST(DrawText, HighBytesAreUnsignedGlyphs) {
    std::vector<TextGlyph> out = cells(0, 0, std::string("\x01\x02\xC8\xFF", 4), 10);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].frame, 1);
    EXPECT_EQ(out[1].frame, 2);
    EXPECT_EQ(out[2].frame, 200);
    EXPECT_EQ(out[3].frame, 255);
    // Bytes above 126 are outside the letters font: no glyph, one cell.
    expectGlyphs(layout(0, 0,
                        std::string("\xC8"
                                    "A",
                                    2)),
                 {{4, 10, 0}}, "high byte in draw_text");
}

TEST(DrawTextCells, ScaleAndLineBreaks) {
    struct Case {
        const char* what;
        float x, y, cell;
        std::string text;
        std::vector<TextGlyph> want;
    };
    // Here the frame is the byte itself, and the cell is both the advance and the line height.
    // With cells of 7.5, x goes 0, 7, then 7 + 7.5 = 14.5 cut to 14; truncating only at the end
    // would give 15.
    const Case cases[] = {
        {"scale 2", 10, 20, 20, "AB#C", {{65, 10, 20}, {66, 30, 20}, {67, 10, 40}}},
        {"scale 0.5", 0, 0, 5, "AB#C", {{65, 0, 0}, {66, 5, 0}, {67, 0, 5}}},
        {"colon is the at sign", 0, 0, 10, ":", {{64, 0, 0}}},
        {"start truncated toward zero", -3.7f, 2.9f, 10, "AB", {{65, -3, 2}, {66, 7, 2}}},
        {"fractional cells truncate each step",
         0,
         0,
         7.5f,
         "ABC#D",
         {{65, 0, 0}, {66, 7, 0}, {67, 14, 0}, {68, 0, 7}}},
        {"pause overlay line",
         55,
         240,
         10,
         "\x02\x02PRESS",
         {{2, 55, 240},
          {2, 65, 240},
          {'P', 75, 240},
          {'R', 85, 240},
          {'E', 95, 240},
          {'S', 105, 240},
          {'S', 115, 240}}},
    };
    for (const Case& c : cases) expectGlyphs(cells(c.x, c.y, c.text, c.cell), c.want, c.what);
}

}  // namespace
