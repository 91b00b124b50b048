// The painted atlas against the sprite table: size and format, every frame
// inside the image and not blank, the glyph sheets at their known cells, the
// shared colours, the white pixel and the texels the line drawer and the
// triangles sample. Reads the PNG the build painted; no GL.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "SpriteTable.h"

namespace {

struct Atlas {
    int w = 0, h = 0, channels = 0;
    std::vector<uint8_t> px;
    // 0xAARRGGBB, top-left origin.
    uint32_t at(int x, int y) const {
        const uint8_t* p = &px[(size_t(y) * w + x) * 4];
        return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    bool blank(int x, int y, int rw, int rh) const {
        for (int j = y; j < y + rh; ++j)
            for (int i = x; i < x + rw; ++i)
                if (at(i, j) >> 24) return false;
        return true;
    }
    // The cell's opaque pixels as a 10 x 10 mask, row by row.
    std::string mask(int x, int y, uint32_t colour) const {
        std::string m;
        for (int j = 0; j < 10; ++j)
            for (int i = 0; i < 10; ++i) m += at(x + i, y + j) == colour ? '#' : '.';
        return m;
    }
};

const Atlas& atlas() {
    static Atlas a = [] {
        Atlas a;
        const std::string path =
            std::string(QUORLS_RESOURCES_DIR) + "/GRAPHICS/odin_the_alltexture.png";
        unsigned char* data = stbi_load(path.c_str(), &a.w, &a.h, &a.channels, 4);
        if (data) a.px.assign(data, data + size_t(a.w) * a.h * 4);
        stbi_image_free(data);
        return a;
    }();
    return a;
}

SpriteTable::FramePoint frame(const char* global, int k) {
    SpriteTable::FramePoint p{-1, -1};
    const SpriteTable::SpriteRow* row = SpriteTable::find(global);
    if (row) SpriteTable::framePoint(*row, k, p);
    return p;
}

const uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

TEST(Atlas, IsA1024SquareRgbaImage) {
    ASSERT_FALSE(atlas().px.empty()) << "the build did not paint the atlas";
    EXPECT_EQ(atlas().w, 1024);
    EXPECT_EQ(atlas().h, 1024);
    EXPECT_EQ(atlas().channels, 4);
}

TEST(Atlas, EveryFrameLiesInsideAndShowsSomething) {
    ASSERT_FALSE(atlas().px.empty());
    // Only the code page's NUL, space and non-breaking space are empty cells.
    const std::set<std::string> meantBlank = {"spr_codePage437 0", "spr_codePage437 32",
                                              "spr_codePage437 255"};
    int checked = 0;
    for (const SpriteTable::SpriteRow& row : SpriteTable::rows()) {
        if (row.rule.kind == SpriteTable::FrameRule::Random) {
            SpriteTable::Area a = SpriteTable::randomArea(row);
            ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 1024 && a.y + a.height <= 1024)
                << row.global;
            // Every cut the rule can make must land on art.
            for (int y = a.y; y + row.rectHeight <= a.y + a.height; ++y)
                for (int x = a.x; x + row.rectWidth <= a.x + a.width; ++x)
                    ASSERT_FALSE(atlas().blank(x, y, row.rectWidth, row.rectHeight))
                        << row.global << " at " << x << ", " << y;
            ++checked;
            continue;
        }
        for (int k = 0; k < row.frames; ++k) {
            SpriteTable::FramePoint p;
            if (!SpriteTable::framePoint(row, k, p)) continue;
            SCOPED_TRACE(std::string(row.global) + " frame " + std::to_string(k));
            ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x + row.rectWidth <= 1024 &&
                        p.y + row.rectHeight <= 1024);
            bool blank = atlas().blank(p.x, p.y, row.rectWidth, row.rectHeight);
            EXPECT_EQ(blank,
                      meantBlank.count(std::string(row.global) + " " + std::to_string(k)) == 1);
            ++checked;
        }
    }
    EXPECT_GT(checked, 600);
}

TEST(Atlas, GlyphCellsSitWhereTheTextDrawersLook) {
    ASSERT_FALSE(atlas().px.empty());
    struct Case {
        const char* global;
        int frame;
        int x, y;
    };
    const Case cases[] = {
        {"spr_codePage437", 65, 522, 680},
        {"spr_codePage437", 255, 662, 790},
        {"spr_font", 40, 150, 190},
        {"spr_font", 65, 400, 190},
    };
    for (const Case& c : cases) {
        SpriteTable::FramePoint p = frame(c.global, c.frame);
        EXPECT_EQ(p.x, c.x) << c.global << " " << c.frame;
        EXPECT_EQ(p.y, c.y) << c.global << " " << c.frame;
    }
    // Glyph 65 is a white letter on transparent: only white or clear pixels.
    const Atlas& a = atlas();
    int white = 0;
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            uint32_t c = a.at(522 + i, 680 + j);
            EXPECT_TRUE(c == kWhite || (c >> 24) == 0) << std::hex << c;
            white += c == kWhite;
        }
    EXPECT_GT(white, 10);
    // Font frame 40 is the letter "e" (code 101): drawn, in white with a dark outline.
    EXPECT_FALSE(a.blank(150, 190, 10, 10));
}

TEST(Atlas, SpecialGlyphs) {
    ASSERT_FALSE(atlas().px.empty());
    const Atlas& a = atlas();
    auto cell = [](int k) {
        return SpriteTable::FramePoint{512 + 10 * (k % 16), 640 + 10 * (k / 16)};
    };
    // 219 fills its whole cell, so filled areas tint solid.
    EXPECT_EQ(a.mask(cell(219).x, cell(219).y, kWhite), std::string(100, '#'));
    // The text drawers draw ':' as code 64, so 64 is a colon in both sheets.
    const std::string colon = std::string(20, '.') + "....##........##...." + std::string(20, '.') +
                              "....##........##...." + std::string(20, '.');
    EXPECT_EQ(a.mask(cell(64).x, cell(64).y, kWhite), colon);
    SpriteTable::FramePoint font3 = frame("spr_font", 3);
    EXPECT_EQ(a.mask(font3.x, font3.y, kWhite), colon) << "font frame 3 is the same colon";
    // Frame lines join across cells: the horizontal line reaches both edges,
    // the vertical line both the top and the bottom.
    std::string h = a.mask(cell(196).x, cell(196).y, kWhite),
                v = a.mask(cell(179).x, cell(179).y, kWhite);
    int row = int(h.find('#')) / 10, col = int(v.find('#')) % 10;
    EXPECT_EQ(h.substr(row * 10, 10), std::string(10, '#'));
    for (int j = 0; j < 10; ++j) EXPECT_EQ(v[j * 10 + col], '#');
    // Double lines run on columns/rows 2 and 6 and turn corners cleanly.
    struct Shape {
        int code;
        const char* rows;
    };
    const Shape shapes[] = {
        {201,
         ".........."
         ".........."
         "..########"
         "..#......."
         "..#......."
         "..#......."
         "..#...####"
         "..#...#..."
         "..#...#..."
         "..#...#..."},
        {205,
         ".........."
         ".........."
         "##########"
         ".........."
         ".........."
         ".........."
         "##########"
         ".........."
         ".........."
         ".........."},
        {186,
         "..#...#..."
         "..#...#..."
         "..#...#..."
         "..#...#..."
         "..#...#..."
         "..#...#..."
         "..#...#..."
         "..#...#..."
         "..#...#..."
         "..#...#..."},
    };
    for (const Shape& sh : shapes)
        EXPECT_EQ(a.mask(cell(sh.code).x, cell(sh.code).y, kWhite), sh.rows) << "glyph " << sh.code;
    // Glyphs are white on transparent everywhere on the sheet, so they tint.
    for (int y = 640; y < 800; ++y)
        for (int x = 512; x < 672; ++x) {
            uint32_t c = a.at(x, y);
            ASSERT_TRUE(c == kWhite || (c >> 24) == 0) << x << ", " << y;
        }
    // The launcher's and the loading screen's glyphs are drawn.
    for (int k : {1, 2, 16, 17, 30, 31, 176, 186, 187, 188, 200, 201, 205, 206, 233, 235, 245, 247})
        EXPECT_FALSE(a.blank(cell(k).x, cell(k).y, 10, 10)) << "glyph " << k;
}

TEST(Atlas, SharedColoursWhitePixelAndSampledTexels) {
    ASSERT_FALSE(atlas().px.empty());
    const Atlas& a = atlas();
    std::set<uint32_t> colours;
    for (int i = 0; i < 16; ++i) {
        uint32_t c = a.at(512 + i, 511);
        EXPECT_EQ(c >> 24, 0xFFu) << "colour " << i << " is opaque";
        colours.insert(c);
    }
    EXPECT_EQ(colours.size(), 16u);
    EXPECT_EQ(a.at(512, 511), 0xFF000000u);  // CGA order: black first,
    EXPECT_EQ(a.at(515, 511), 0xFF00AAAAu);  // cyan at 3,
    EXPECT_EQ(a.at(527, 511), kWhite);       // white last.

    EXPECT_EQ(a.at(0, 511), kWhite);
    EXPECT_EQ(a.at(150, 625), kWhite);
    for (int y : {30, 31}) {
        uint32_t c = a.at(41, y);
        int sum = int((c >> 16) & 255) + int((c >> 8) & 255) + int(c & 255);
        EXPECT_EQ(c >> 24, 0xFFu);
        EXPECT_GE(sum, 3 * 160) << "the line drawer's texel must be light";
    }
}

// The sixteen shared-cartridge colours are the CGA colours, each in its own
// place of the row (black, blue, green, cyan, red, magenta, brown, light
// grey, dark grey, light blue, light green, light cyan, light red, light
// magenta, yellow, white).
TEST(Atlas, SharedColoursAreTheCgaColoursInOrder) {
    ASSERT_FALSE(atlas().px.empty());
    const uint32_t cga[16] = {
        0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
        0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
        0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(atlas().at(512 + i, 511), cga[i]) << "shared colour " << i;
}

// NUL, the space and 255 (the blank the launcher's map puts above a grave)
// draw nothing at all.
TEST(Atlas, BlankGlyphsAreEmpty) {
    ASSERT_FALSE(atlas().px.empty());
    for (int k : {0, 32, 255})
        EXPECT_TRUE(atlas().blank(512 + 10 * (k % 16), 640 + 10 * (k / 16), 10, 10))
            << "glyph " << k;
}

// The block and shade glyphs by how much of each row and column is lit, at
// the cells the code-page sheet keeps for them (byte k at 512 + 10 (k % 16),
// 640 + 10 (k / 16)): the half blocks light their own five rows or columns
// and none of the others; the shades light about a quarter, a half and
// three quarters of every row, and of every pair of neighbouring columns
// (their dots stand on every other column).
TEST(Atlas, BlockAndShadeGlyphsLightTheirShareOfEachRowAndColumn) {
    ASSERT_FALSE(atlas().px.empty());
    const Atlas& a = atlas();
    // Lit pixels of row (or column) i of glyph k's cell, of ten.
    auto litInRow = [&](int k, int row) {
        int lit = 0;
        for (int x = 0; x < 10; ++x)
            lit += a.at(512 + 10 * (k % 16) + x, 640 + 10 * (k / 16) + row) == kWhite;
        return lit;
    };
    auto litInColumn = [&](int k, int column) {
        int lit = 0;
        for (int y = 0; y < 10; ++y)
            lit += a.at(512 + 10 * (k % 16) + column, 640 + 10 * (k / 16) + y) == kWhite;
        return lit;
    };
    struct Half {
        int code;
        const char* rows;     // lit pixels of rows 0-9, one digit each ('a' for ten)
        const char* columns;  // of columns 0-9
    };
    const Half halves[] = {
        {219, "aaaaaaaaaa", "aaaaaaaaaa"},  // full
        {223, "aaaaa00000", "5555555555"},  // upper half
        {220, "00000aaaaa", "5555555555"},  // lower half
        {221, "5555555555", "aaaaa00000"},  // left half
        {222, "5555555555", "00000aaaaa"},  // right half
    };
    auto digit = [](char c) { return c == 'a' ? 10 : c - '0'; };
    for (const Half& h : halves)
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(litInRow(h.code, i), digit(h.rows[i])) << "glyph " << h.code << " row " << i;
            EXPECT_EQ(litInColumn(h.code, i), digit(h.columns[i]))
                << "glyph " << h.code << " column " << i;
        }
    struct Shade {
        int code;
        int percent;
    };
    for (const Shade& s : {Shade{176, 25}, Shade{177, 50}, Shade{178, 75}})
        for (int i = 0; i < 10; ++i) {
            const int row = 10 * litInRow(s.code, i);
            EXPECT_TRUE(row >= s.percent - 10 && row <= s.percent + 10)
                << "glyph " << s.code << " row " << i << ": " << row << " % lit";
            if (i % 2) continue;
            const int columns = 5 * (litInColumn(s.code, i) + litInColumn(s.code, i + 1));
            EXPECT_TRUE(columns >= s.percent - 10 && columns <= s.percent + 10)
                << "glyph " << s.code << " columns " << i << "-" << i + 1 << ": " << columns
                << " % lit";
        }
}

// The interior walls' nine-part panel is drawn as a corner and a top edge;
// the other parts are their turns and mirrors (data/atlas/art/30-tiles.txt).
// Each shipped part against the pixels of its source, moved as it should be:
// the left edge is the top's transpose (a quarter turn, then a mirror), the
// right edge the left's mirror, and so on.
TEST(Atlas, InteriorWallPartsAreTheTurnsAndMirrorsOfTheirSource) {
    ASSERT_FALSE(atlas().px.empty());
    const Atlas& a = atlas();
    enum Move { MirrorX, MirrorY, Transpose };
    struct Part {
        const char* global;
        const char* source;
        Move move;
    };
    const Part parts[] = {
        {"tile_interiorwall_topright", "tile_interiorwall_topleft", MirrorX},
        {"tile_interiorwall_bottomleft", "tile_interiorwall_topleft", MirrorY},
        {"tile_interiorwall_bottomright", "tile_interiorwall_bottomleft", MirrorX},
        {"tile_interiorwall_bottom", "tile_interiorwall_top", MirrorY},
        {"tile_interiorwall_left", "tile_interiorwall_top", Transpose},
        {"tile_interiorwall_right", "tile_interiorwall_left", MirrorX},
    };
    for (const Part& part : parts) {
        const SpriteTable::FramePoint to = frame(part.global, 0), from = frame(part.source, 0);
        ASSERT_GE(to.x, 0) << part.global;
        ASSERT_GE(from.x, 0) << part.source;
        int differing = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const int sx = part.move == MirrorX ? 9 - x : part.move == Transpose ? y : x;
                const int sy = part.move == MirrorY ? 9 - y : part.move == Transpose ? x : y;
                differing += a.at(to.x + x, to.y + y) != a.at(from.x + sx, from.y + sy);
            }
        EXPECT_EQ(differing, 0) << part.global << " against " << part.source;
    }
    // The source is not symmetric where the moves would hide a fault: the
    // top's first row differs from its last, the corner's left column from its right.
    const SpriteTable::FramePoint top = frame("tile_interiorwall_top", 0),
                                  corner = frame("tile_interiorwall_topleft", 0);
    EXPECT_NE(a.at(top.x + 4, top.y), a.at(top.x + 4, top.y + 9));
    EXPECT_NE(a.at(corner.x, corner.y + 5), a.at(corner.x + 9, corner.y + 5));
}
