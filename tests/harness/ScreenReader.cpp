// The screen reader's glyph images come from the atlas PNG the build paints
// and the frame rectangles of the sprite table, both read here once.
#include "harness/ScreenReader.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "SpriteTable.h"
#include "harness/Harness.h"

namespace harness {
namespace {

using Mask = std::bitset<100>;  // a cell's pixels, row by row

struct Glyph {
    char code;
    Mask ink;      // drawn in the tint colour
    Mask outline;  // drawn black (the letters font's outline)
    int inkCount;
};

// Masks as map keys.
struct MaskLess {
    // Orders the masks as 100-bit numbers, since bitset has no less-than of its own. The highest
    // differing bit decides: a comes first when b has that bit. Equal masks give false, as
    // std::map requires.
    bool operator()(const Mask& a, const Mask& b) const {
        for (int i = 99; i >= 0; --i)
            if (a[i] != b[i]) return b[i];
        return false;
    }
};

// The maps hold indexes because glyphs moves its elements as it grows. Each mask leads to a list,
// since several codes may share one shape.
struct SheetImages {
    std::vector<Glyph> glyphs;
    std::map<Mask, std::vector<int>, MaskLess> byInk;      // ink mask -> glyph indexes
    std::map<Mask, std::vector<int>, MaskLess> byOutline;  // outline mask -> glyph indexes
};

const char* atlasPath() {
    const char* env = std::getenv("QUORLS_ATLAS_PNG");
    if (env && *env) return env;
    return QUORLS_RESOURCES_DIR "/GRAPHICS/odin_the_alltexture.png";
}

SheetImages loadSheet(const unsigned char* atlas, int atlasW, const char* global, int firstCode) {
    const SpriteTable::SpriteRow* row = SpriteTable::find(global);
    if (row == nullptr) throw std::runtime_error(std::string("no sprite row ") + global);
    SheetImages sheet;
    for (int k = 0; k < row->frames; ++k) {
        SpriteTable::FramePoint p{};
        // A frame without a point is passed over but still uses up its code. With firstCode 61,
        // frame 4 is code 65, 'A', whatever happened to frames 0 to 3.
        if (!SpriteTable::framePoint(*row, k, p)) continue;
        Glyph g{char(firstCode + k), Mask(), Mask(), 0};
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const unsigned char* q = atlas + ((size_t)(p.y + y) * atlasW + p.x + x) * 4;
                // Pixels less than about half opaque belong to neither mask and count as paper
                // when a cell is matched.
                if (q[3] < 128) continue;
                // The three channels are summed and compared with 384, an average of 128: white
                // gives 765 and is ink, black gives 0 and is outline.
                if (q[0] + q[1] + q[2] > 384)
                    g.ink.set(y * 10 + x);
                else
                    g.outline.set(y * 10 + x);
            }
        g.inkCount = (int)g.ink.count();
        // Blank glyphs and the full block read as blanks (one colour).
        if (g.inkCount == 0 || g.inkCount == 100) continue;
        sheet.byInk[g.ink].push_back((int)sheet.glyphs.size());
        if (g.outline.any()) sheet.byOutline[g.outline].push_back((int)sheet.glyphs.size());
        sheet.glyphs.push_back(g);
    }
    return sheet;
}

// The first call for either sheet loads both, so the PNG is decoded once. The result stays valid
// for the rest of the run.
const SheetImages& images(Sheet which) {
    static std::unique_ptr<SheetImages> sheets[2];
    if (!sheets[0]) {
        int w = 0, h = 0, n = 0;
        unsigned char* atlas = stbi_load(atlasPath(), &w, &h, &n, 4);
        // loadSheet indexes the pixels without checking bounds, so an atlas smaller than 1024
        // either way is refused here.
        if (atlas == nullptr || w < 1024 || h < 1024)
            throw std::runtime_error(std::string("cannot read the atlas ") + atlasPath());
        sheets[0] = std::make_unique<SheetImages>(loadSheet(atlas, w, "spr_codePage437", 0));
        sheets[1] = std::make_unique<SheetImages>(loadSheet(atlas, w, "spr_font", 61));
        stbi_image_free(atlas);
    }
    return *sheets[which == Sheet::Font ? 1 : 0];
}

// Among glyphs that fit a cell the same way: letters and signs first, then
// the one with less ink (a glyph rather than its inverse), then the lower code.
bool preferred(const Glyph& a, const Glyph& b) {
    // The cast matters where char is signed: code 219 would otherwise be negative and sort before
    // the letters.
    auto text = [](char c) { return (unsigned char)c >= 33 && (unsigned char)c <= 126; };
    if (text(a.code) != text(b.code)) return text(a.code);
    if (a.inkCount != b.inkCount) return a.inkCount < b.inkCount;
    return (unsigned char)a.code < (unsigned char)b.code;
}

bool isGlyph(char c) { return c != ' ' && c != UNREAD; }

struct Bounds {
    int x0, y0, x1, y1;  // origins x0 <= x <= x1 - 10 (cells wholly inside)
};

Bounds clip(const Screen& s, const Region& r) {
    Bounds b{std::max(0, r.x), std::max(0, r.y), 0, 0};
    // Summed as long because a region may be given a huge width: 10 + 2147483647 does not fit an
    // int, and on a screen 320 wide the edge becomes 320. A region outside the screen leaves x1 at
    // or below x0, and the loops over it do not run.
    b.x1 = (int)std::min<long>(s.width(), (long)r.x + r.width);
    b.y1 = (int)std::min<long>(s.height(), (long)r.y + r.height);
    return b;
}

}  // namespace

bool TextRun::allMatched() const {
    for (const Cell& c : cells)
        if (!c.matched) return false;
    return true;
}

// Zero means no inked cell, or more than one ink colour. Blank cells are left out because their fg
// is really the paper's colour.
uint32_t TextRun::ink() const {
    uint32_t colour = 0;
    for (const Cell& c : cells) {
        if (!c.matched || c.blank) continue;
        if (colour != 0 && c.fg != colour) return 0;
        colour = c.fg;
    }
    return colour;
}

// Stricter than ink: one unread cell makes the answer 0. Blank cells count, as they show the paper
// plainly.
uint32_t TextRun::paper() const {
    uint32_t colour = 0;
    for (const Cell& c : cells) {
        if (!c.matched || (colour != 0 && c.bg != colour)) return 0;
        colour = c.bg;
    }
    return colour;
}

Screen::Screen(int width, int height, std::vector<uint32_t> pixels)
    : w(width), h(height), px(std::move(pixels)) {
    // Too few pixels are filled up with opaque black and surplus ones dropped, so the index sums
    // below stay inside px.
    px.resize((size_t)w * h, 0xFF000000u);
    // With the alpha forced on, no stored pixel is 0, which leaves 0 free to mean "outside the
    // screen" in at and "no single colour" in ink and paper.
    for (uint32_t& p : px) p |= 0xFF000000u;
}

Screen Screen::capture(const Harness& hs) {
    int w = hs.frameWidth(), h = hs.frameHeight();
    std::vector<uint32_t> pixels((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[(size_t)y * w + x] = hs.pixel(x, y);
    return Screen(w, h, std::move(pixels));
}

uint32_t Screen::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return px[(size_t)y * w + x];
}

void Screen::set(int x, int y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    px[(size_t)y * w + x] = colour | 0xFF000000u;
    // The cached readings of both sheets are out of date after a change. The next charAt reads the
    // whole screen again, so make a batch of changes before reading.
    reads[0].clear();
    reads[1].clear();
}

Cell Screen::cell(int x, int y, Sheet sheet) const {
    Cell c;
    if (x < 0 || y < 0 || x + 10 > w || y + 10 > h) return c;
    // The cell's colours (at most three: ink, outline, background).
    uint32_t colours[3] = {0, 0, 0};
    int count = 0;
    unsigned char index[100];
    Mask masks[3];
    for (int i = 0; i < 100; ++i) {
        // Index i runs row by row: 37 is row 3, column 7, the same order as the bits of the glyph
        // masks.
        uint32_t p = px[(size_t)(y + i / 10) * w + x + i % 10];
        int k = 0;
        while (k < count && colours[k] != p) ++k;
        if (k == count) {
            // A fourth colour cannot come from one glyph, so the cell is returned unmatched.
            if (count == 3) return c;
            colours[count++] = p;
        }
        index[i] = (unsigned char)k;
        masks[k].set(i);
    }
    // One colour throughout reads as a space. A full block looks the same, which is why loadSheet
    // leaves blank and full glyphs out.
    if (count == 1) {
        c.ch = ' ';
        c.fg = c.bg = colours[0];
        c.matched = c.blank = true;
        return c;
    }
    const SheetImages& sheetImages = images(sheet);
    const Glyph* best = nullptr;
    // Each colour in turn is taken for the ink. Its mask must equal a glyph's ink exactly; a
    // single stray pixel of that colour prevents the match.
    for (int k = 0; k < count; ++k) {
        auto found = sheetImages.byInk.find(masks[k]);
        if (found == sheetImages.byInk.end()) continue;
        for (int gi : found->second) {
            const Glyph& g = sheetImages.glyphs[gi];
            // The outline in one colour, the rest in one colour.
            int outlineColour = -1, paperColour = -1;
            bool fits = true;
            for (int i = 0; i < 100 && fits; ++i) {
                if (g.ink[i]) continue;
                // The first pixel of each kind sets the colour wanted, and later ones must agree.
                // Outline and paper may share a colour, as with a black outline on black paper.
                int& want = g.outline[i] ? outlineColour : paperColour;
                if (want < 0) want = index[i];
                fits = want == index[i];
            }
            if (!fits) continue;
            if (best && !preferred(g, *best)) continue;
            best = &g;
            c.fg = colours[k];
            // A glyph whose ink and outline fill the cell has no paper pixel, so the outline's
            // colour stands in for it.
            c.bg = colours[paperColour >= 0 ? paperColour : outlineColour];
        }
    }
    // Ink the colour of the paper (white letters on a white sky): the
    // black outline alone shows the glyph.
    for (int k = 0; best == nullptr && count == 2 && k < 2; ++k) {
        if (colours[k] != 0xFF000000u) continue;
        auto found = sheetImages.byOutline.find(masks[k]);
        if (found == sheetImages.byOutline.end()) continue;
        for (int gi : found->second) {
            const Glyph& g = sheetImages.glyphs[gi];
            if (best && !preferred(g, *best)) continue;
            best = &g;
            c.fg = c.bg = colours[1 - k];
        }
    }
    if (best == nullptr) {
        c.fg = c.bg = 0;
        return c;
    }
    c.ch = best->code;
    c.matched = true;
    return c;
}

char Screen::charAt(int x, int y, Sheet sheet) const {
    if (x < 0 || y < 0 || x + 10 > w || y + 10 > h) return UNREAD;
    std::vector<char>& r = reads[sheet == Sheet::Font ? 1 : 0];
    if (r.empty()) {
        // A search asks for the same positions again and again, so the first call reads a cell at
        // each pixel origin and keeps the characters. On a 320 x 480 screen that is 311 x 471, or
        // 146481 cells.
        r.assign((size_t)w * h, UNREAD);
        for (int oy = 0; oy + 10 <= h; ++oy)
            for (int ox = 0; ox + 10 <= w; ++ox) {
                Cell c = cell(ox, oy, sheet);
                r[(size_t)oy * w + ox] = c.matched ? c.ch : UNREAD;
            }
    }
    return r[(size_t)y * w + x];
}

// Cells are 10 pixels apart, so three columns from x = 20 start at 20, 30 and 40. A cell partly
// off the screen still adds its default character, keeping text and cells the same length.
TextRun readText(const Screen& s, int x, int y, int cols, Sheet sheet) {
    TextRun run;
    run.x = x;
    run.y = y;
    for (int i = 0; i < cols; ++i) {
        Cell c = s.cell(x + 10 * i, y, sheet);
        run.text += c.ch;
        run.cells.push_back(c);
    }
    return run;
}

std::vector<TextRun> readRows(const Screen& s, int x, int y, int cols, int rows, Sheet sheet) {
    std::vector<TextRun> out;
    for (int r = 0; r < rows; ++r) out.push_back(readText(s, x, y + 10 * r, cols, sheet));
    return out;
}

// Text is found at any pixel position, not just on a 10-pixel grid, and overlapping matches are
// each reported, from top to bottom and then left to right.
std::vector<TextRun> findText(const Screen& s, const std::string& word, Sheet sheet,
                              Region region) {
    std::vector<TextRun> found;
    if (word.empty()) return found;
    Bounds b = clip(s, region);
    int span = 10 * (int)word.size();
    for (int y = b.y0; y + 10 <= b.y1; ++y)
        for (int x = b.x0; x + span <= b.x1; ++x) {
            size_t i = 0;
            while (i < word.size() && s.charAt(x + 10 * (int)i, y, sheet) == word[i]) ++i;
            if (i == word.size()) found.push_back(readText(s, x, y, (int)word.size(), sheet));
        }
    return found;
}

// Works greedily: each round takes the line with the most glyphs not yet covered, marks its pixels
// and looks again. A misaligned reading that matches a few glyphs by chance thus loses to the true
// line over the same pixels when that one has more.
std::vector<TextRun> readLines(const Screen& s, Region region, Sheet sheet) {
    Bounds b = clip(s, region);
    std::vector<TextRun> lines;
    if (b.x1 - b.x0 < 10 || b.y1 - b.y0 < 10) return lines;
    // Pixels under the cells of the lines taken so far.
    std::vector<bool> taken((size_t)s.width() * s.height(), false);
    auto open = [&](int x, int y) {
        auto at = [&](int px, int py) { return taken[(size_t)py * s.width() + px]; };
        // Four corners are enough. A taken area is at least 10 x 10, so a cell overlapping it must
        // have a corner inside it.
        return !at(x, y) && !at(x + 9, y) && !at(x, y + 9) && !at(x + 9, y + 9);
    };
    for (;;) {
        int bestCount = 0, bestX = 0, bestY = 0;
        // The ten offsets cover each possible alignment of 10-pixel cells. A tie keeps the earlier
        // candidate, the higher row and then the smaller offset.
        for (int y = b.y0; y + 10 <= b.y1; ++y)
            for (int ox = b.x0; ox < b.x0 + 10; ++ox) {
                int n = 0;
                for (int x = ox; x + 10 <= b.x1; x += 10)
                    if (isGlyph(s.charAt(x, y, sheet)) && open(x, y)) ++n;
                if (n > bestCount) bestCount = n, bestX = ox, bestY = y;
            }
        // Each round covers at least one open glyph, so the count reaches 0 and the loop ends.
        if (bestCount == 0) break;
        int first = -1, last = -1;
        for (int x = bestX; x + 10 <= b.x1; x += 10)
            if (isGlyph(s.charAt(x, bestY, sheet)) && open(x, bestY)) {
                if (first < 0) first = x;
                last = x;
            }
        // The line runs from its first open glyph to its last, with the gaps between them: first
        // 40 and last 90 give (90 - 40) / 10 + 1 = 6 cells.
        lines.push_back(readText(s, first, bestY, (last - first) / 10 + 1, sheet));
        for (int y = bestY; y < bestY + 10; ++y)
            for (int x = first; x < last + 10; ++x) taken[(size_t)y * s.width() + x] = true;
    }
    // Lines were taken in order of glyph count; callers get them in reading order.
    std::sort(lines.begin(), lines.end(), [](const TextRun& a, const TextRun& c) {
        return a.y != c.y ? a.y < c.y : a.x < c.x;
    });
    return lines;
}

std::vector<std::string> lineTexts(const Screen& s, Region region, Sheet sheet) {
    std::vector<std::string> texts;
    for (const TextRun& line : readLines(s, region, sheet)) texts.push_back(line.text);
    return texts;
}

// Each Harness overload copies the frame anew. For several reads of one frame, capture a Screen
// once, which also lets the searches share its cached characters.
TextRun readText(const Harness& h, int x, int y, int cols, Sheet sheet) {
    return readText(Screen::capture(h), x, y, cols, sheet);
}

std::vector<TextRun> findText(const Harness& h, const std::string& word, Sheet sheet,
                              Region region) {
    return findText(Screen::capture(h), word, sheet, region);
}

std::vector<TextRun> readLines(const Harness& h, Region region, Sheet sheet) {
    return readLines(Screen::capture(h), region, sheet);
}

TextRun readCells(const Screen& s, int col, int row, int cols) {
    // Row 0 starts 30 pixels down the window: column 2, row 3 is read at (20, 60).
    return readText(s, 10 * col, 30 + 10 * row, cols, Sheet::CodePage437);
}

TextRun readCells(const Harness& h, int col, int row, int cols) {
    return readCells(Screen::capture(h), col, row, cols);
}

std::string asDrawn(std::string text) {
    for (char& c : text)
        if (c == ':') c = '@';
    return text;
}

// Only spaces are cut, so unread marks at the ends stay. For "  ab " a is 2 and b is 3, giving two
// characters from position 2.
std::string trimmed(const std::string& text) {
    size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = text.find_last_not_of(' ');
    return text.substr(a, b - a + 1);
}

}  // namespace harness
