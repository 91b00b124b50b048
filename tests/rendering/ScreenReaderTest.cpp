// The test screen reader on frames painted here from the atlas's own glyph
// images: every glyph reads back as itself with its colours, a word is found
// at its exact pixel origin (and a word with one letter changed is not),
// lines at origins of their own, shaken text, a glyph drawn over another,
// and the letters font with its black outline on black, on a colour and on
// the colour of its ink.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <string>
#include <vector>

#include "SpriteTable.h"
#include "harness/ScreenReader.h"

namespace {

using harness::Screen;
using harness::Sheet;

constexpr uint32_t BLACK = 0xFF000000u, WHITE = 0xFFFFFFFFu, GREEN = 0xFF004000u;
constexpr uint32_t BLUE = 0xFF0000AAu, YELLOW = 0xFFFFFF55u;

// The atlas as the build paints it, for this test's own painter.
struct Atlas {
    Atlas() {
        int n = 0;
        pixels = stbi_load(QUORLS_RESOURCES_DIR "/GRAPHICS/odin_the_alltexture.png", &w, &h, &n, 4);
    }
    ~Atlas() { stbi_image_free(pixels); }
    const unsigned char* at(int x, int y) const { return pixels + ((size_t)y * w + x) * 4; }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
};
const Atlas& atlas() {
    static Atlas a;
    return a;
}

Screen blankScreen(uint32_t colour) {
    return Screen(320, 480, std::vector<uint32_t>(320 * 480, colour));
}

// Draws one glyph as the tinting batch does: its white pixels in `fg`, its
// black ones black, and its clear ones in `bg` (or left as they are when
// `bg` is 0).
void paintGlyph(Screen& s, int x, int y, Sheet sheet, int byte, uint32_t fg, uint32_t bg) {
    const SpriteTable::SpriteRow* row =
        SpriteTable::find(sheet == Sheet::Font ? "spr_font" : "spr_codePage437");
    int frame = sheet == Sheet::Font ? byte - 61 : byte;
    SpriteTable::FramePoint p{};
    ASSERT_TRUE(SpriteTable::framePoint(*row, frame, p));
    for (int dy = 0; dy < 10; ++dy)
        for (int dx = 0; dx < 10; ++dx) {
            const unsigned char* q = atlas().at(p.x + dx, p.y + dy);
            if (q[3] >= 128)
                s.set(x + dx, y + dy, q[0] > 128 ? fg : BLACK);
            else if (bg != 0)
                s.set(x + dx, y + dy, bg);
        }
}

void paintText(Screen& s, int x, int y, const std::string& text, uint32_t fg, uint32_t bg,
               Sheet sheet = Sheet::CodePage437) {
    for (size_t i = 0; i < text.size(); ++i)
        paintGlyph(s, x + 10 * (int)i, y, sheet, (unsigned char)text[i], fg, bg);
}

TEST(ScreenReader, AtlasIsBuilt) { ASSERT_NE(atlas().pixels, nullptr) << "build the atlas target"; }

// Every letter, digit and sign of the code page, each on a grid cell of its
// own, reads back as itself in its colours.
TEST(ScreenReader, EveryPrintableGlyphReadsAsItself) {
    Screen s = blankScreen(BLUE);
    for (int b = 33; b <= 126; ++b)
        paintGlyph(s, 10 * (b % 32), 10 * (b / 32), Sheet::CodePage437, b, YELLOW, BLUE);
    for (int b = 33; b <= 126; ++b) {
        harness::Cell c = s.cell(10 * (b % 32), 10 * (b / 32), Sheet::CodePage437);
        EXPECT_TRUE(c.matched) << b;
        EXPECT_EQ((unsigned char)c.ch, b);
        EXPECT_EQ(c.fg, YELLOW) << b;
        EXPECT_EQ(c.bg, BLUE) << b;
    }
}

// Each of the 256 glyphs reads as a glyph that draws the same pixels: itself,
// a blank (the empty glyphs and the full block), its inverse, or a glyph of
// the same picture (the circle is the small "o", the two bullets are one).
TEST(ScreenReader, EveryCodePageGlyphReadsAsTheSamePicture) {
    for (int b = 0; b < 256; ++b) {
        Screen s = blankScreen(BLUE);
        paintGlyph(s, 100, 100, Sheet::CodePage437, b, YELLOW, BLUE);
        harness::Cell c = s.cell(100, 100, Sheet::CodePage437);
        ASSERT_TRUE(c.matched) << b;
        Screen again = blankScreen(BLUE);
        paintGlyph(again, 100, 100, Sheet::CodePage437, (unsigned char)c.ch, c.fg, c.bg);
        for (int y = 100; y < 110; ++y)
            for (int x = 100; x < 110; ++x)
                ASSERT_EQ(again.at(x, y), s.at(x, y))
                    << b << " read as " << (int)(unsigned char)c.ch;
    }
}

// White letters on white read by their outline alone.
TEST(ScreenReader, FontLettersReadWithTheirOutlineOnBlackAndOnAColour) {
    for (uint32_t paper : {BLACK, BLUE, WHITE}) {
        Screen s = blankScreen(paper);
        std::string all;
        for (int b = 61; b <= 126; ++b) all += char(b);
        for (int line = 0; line < 3; ++line) {
            paintText(s, 0, 20 + 20 * line, all.substr(22 * line, 22), WHITE, paper, Sheet::Font);
            EXPECT_EQ(harness::readText(s, 0, 20 + 20 * line, 22, Sheet::Font).text,
                      all.substr(22 * line, 22));
        }
        EXPECT_EQ(harness::readText(s, 0, 40, 3, Sheet::Font).ink(), WHITE);
        EXPECT_EQ(harness::readText(s, 0, 40, 3, Sheet::Font).paper(), paper);
    }
}

// A word at an origin off the 10-pixel grid is found there and only there;
// the same word with one letter changed is not found.
TEST(ScreenReader, FindsAWordAtItsOwnPixelOrigin) {
    Screen s = blankScreen(BLACK);
    paintText(s, 55, 243, "\x02\x02PRESS ESC TO QUIT\x02\x02", WHITE, BLACK);
    std::vector<harness::TextRun> found = harness::findText(s, "PRESS ESC");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].x, 75);
    EXPECT_EQ(found[0].y, 243);
    EXPECT_EQ(found[0].ink(), WHITE);
    EXPECT_TRUE(harness::findText(s, "PRISS ESC").empty());
    EXPECT_TRUE(harness::findText(s, "PRESS ESC", Sheet::CodePage437, {0, 0, 320, 240}).empty());
}

// Lines each at an origin of their own read as drawn, top to bottom.
TEST(ScreenReader, ReadsLinesAtTheirOwnOrigins) {
    Screen s = blankScreen(BLACK);
    paintText(s, 55, 240, "\x02\x02PRESS ESC TO QUIT\x02\x02", WHITE, BLACK);
    paintText(s, 40, 260, "\x01\x01OR ANY KEY TO RESUME\x01\x01", WHITE, BLACK);
    std::vector<harness::TextRun> lines = harness::readLines(s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "\x02\x02PRESS ESC TO QUIT\x02\x02");
    EXPECT_EQ(lines[0].x, 55);
    EXPECT_EQ(lines[0].y, 240);
    EXPECT_EQ(lines[1].text, "\x01\x01OR ANY KEY TO RESUME\x01\x01");
    EXPECT_EQ(lines[1].x, 40);
    EXPECT_EQ(lines[1].y, 260);
}

// A console's text shaken by a pixel reads at its shaken origin; a glyph
// drawn over a letter leaves that cell unread; one drawn alone off the grid
// is a line of its own.
TEST(ScreenReader, ShakenTextAndGlyphsDrawnOverIt) {
    Screen s = blankScreen(GREEN);
    paintText(s, 11, 9, "vantu vers. II.VI", WHITE, 0);
    paintText(s, 11, 29, "ready", WHITE, 0);
    paintGlyph(s, 33, 12, Sheet::CodePage437, 'Q', WHITE, 0);  // over "n" and "t"
    paintGlyph(s, 203, 307, Sheet::CodePage437, 'k', WHITE, 0);
    std::vector<harness::TextRun> lines = harness::readLines(s);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].x, 11);
    EXPECT_EQ(lines[0].y, 9);
    EXPECT_EQ(lines[0].text.substr(0, 2), "va");
    EXPECT_EQ(lines[0].text[2], harness::UNREAD);
    EXPECT_EQ(lines[0].text.substr(4), "u vers. II.VI");
    EXPECT_FALSE(lines[0].allMatched());
    EXPECT_EQ(lines[1].text, "ready");
    EXPECT_EQ(lines[1].paper(), GREEN);
    EXPECT_EQ(lines[2].text, "k");
    EXPECT_EQ(lines[2].x, 203);
    EXPECT_EQ(lines[2].y, 307);
}

// A cell of pixels that are no glyph reads as such, and so do cells that
// reach outside the frame.
TEST(ScreenReader, ACellThatIsNoGlyphIsReportedAsSuch) {
    Screen s = blankScreen(BLACK);
    paintText(s, 20, 20, "AB", WHITE, BLACK);
    s.set(32, 22, WHITE);  // a speck on "B"
    harness::TextRun run = harness::readText(s, 20, 20, 2);
    EXPECT_EQ(run.text, std::string("A") + harness::UNREAD);
    EXPECT_TRUE(run.cells[0].matched);
    EXPECT_FALSE(run.cells[1].matched);
    EXPECT_FALSE(s.cell(315, 20, Sheet::CodePage437).matched);
}

// The text drawers show ":" as the at sign.
TEST(ScreenReader, AColonReadsAsTheAtSignItIsDrawnAs) {
    Screen s = blankScreen(GREEN);
    paintText(s, 10, 10, harness::asDrawn("COMMANDS:"), WHITE, 0);
    EXPECT_EQ(harness::readText(s, 10, 10, 9).text, "COMMANDS@");
}

}  // namespace
