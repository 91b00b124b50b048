// atlas-painter: paints the 1024 x 1024 RGBA sprite atlas from data/atlas/:
// busy art where the random cuts land, the two glyph sheets, the sprites'
// pixel art (art/*.txt) at the sprite table's rectangles, then the special
// pixels. It fails the build on an overlap of table rectangles that
// overlaps.txt does not allow, on art that paints over other art, and on a
// frame left blank. Depends on SpriteTable, PcfFont, Glyphs, stb_image_write.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "Glyphs.h"
#include "PcfFont.h"
#include "SpriteTable.h"

namespace {

const int kSize = 1024;

// A default value is fully transparent black. The four bytes lie in the order in which the PNG
// writer takes a pixel, so main() can hand over the pixel array as it is.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};

// Who painted a pixel last: nobody, the busy fill, a glyph sheet, or art op n.
const int kNobody = -1;
// The markers are negative so that they cannot collide with art op numbers, which count up from 0;
// paint() relies on that sign.
const int kBusy = -2;
const int kGlyphs = -3;

// Two parallel arrays, row by row, both indexed by y * kSize + x. get() does no range check, so
// coordinates must already lie inside the atlas.
struct Canvas {
    std::vector<Rgba> px = std::vector<Rgba>(kSize * kSize);
    std::vector<int> owner = std::vector<int>(kSize * kSize, kNobody);
    Rgba get(int x, int y) const { return px[y * kSize + x]; }
};

// Most problems are counted and the run goes on, so one build reports many of them; main() writes
// the atlas just when this is still 0.
int failures = 0;
void fail(const std::string& message) {
    std::fprintf(stderr, "atlas-painter: %s\n", message.c_str());
    ++failures;
}

// The lines of a data file that are neither blank nor comments ('#').
// False (and a failure) when the file does not open.
bool readDataLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path);
    // The comma operator reports the failure and then returns false in one statement.
    if (!in) return fail("cannot open " + path), false;
    std::string line;
    while (std::getline(in, line)) {
        // A '#' counts as a comment mark in the first column alone; further along it is data.
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return true;
}

struct Rect {
    int x, y, w, h;
};

// Edges are half-open, so neighbours that touch do not overlap: a width of 10 at x = 0 ends where
// a rectangle at x = 10 begins.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// ---- palette -------------------------------------------------------------

struct Palette {
    std::map<char, Rgba> colours;
    Rgba shared[16];  // the sixteen shared-cartridge colours, in index order
};

// A line is one character, six hex digits and optional further words. A bad line is reported and
// skipped, and a repeated character takes its last colour.
bool readPalette(const std::string& path, Palette& p) {
    std::vector<std::string> lines;
    if (!readDataLines(path, lines)) return false;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string key, hex;
        words >> key >> hex;
        if (key.size() != 1 || hex.size() != 6) {
            fail(path + ": bad line '" + line + "'");
            continue;
        }
        // For example ff8000 splits into red 255, green 128 and blue 0; palette lines are fully
        // opaque.
        unsigned v = std::stoul(hex, nullptr, 16);
        Rgba c{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
        p.colours[key[0]] = c;
        std::string word;
        // One colour may fill several shared slots by repeating index=; an index outside 0 to 15
        // is ignored, and so are other words.
        while (words >> word)
            if (word.rfind("index=", 0) == 0) {
                int i = std::stoi(word.substr(6));
                if (i >= 0 && i < 16) p.shared[i] = c;
            }
    }
    // Set after the file is read, so '.' is transparent even if the file gives it a colour.
    p.colours['.'] = Rgba{};
    return true;
}

// ---- table rectangles ----------------------------------------------------

struct FrameRect {
    const SpriteTable::SpriteRow* row;
    int frame;  // -1: the whole area of a random row
    Rect rect;
};

// Lists the rectangles that both checks walk. A random row yields a single entry with frame -1;
// other rows yield one entry per frame for which the table gives a point, and frames without a
// point are left out.
std::vector<FrameRect> tableRects() {
    std::vector<FrameRect> out;
    for (const SpriteTable::SpriteRow& row : SpriteTable::rows()) {
        if (row.rule.kind == SpriteTable::FrameRule::Random) {
            SpriteTable::Area a = SpriteTable::randomArea(row);
            out.push_back({&row, -1, {a.x, a.y, a.width, a.height}});
            continue;
        }
        for (int k = 0; k < row.frames; ++k) {
            SpriteTable::FramePoint p;
            if (SpriteTable::framePoint(row, k, p))
                out.push_back({&row, k, {p.x, p.y, row.rectWidth, row.rectHeight}});
        }
    }
    return out;
}

// Returns false for an unknown sprite or a frame without a point, and leaves out untouched then.
// The painters use this as their check on frame numbers.
bool frameRect(const std::string& global, int frame, Rect& out) {
    const SpriteTable::SpriteRow* row = SpriteTable::find(global);
    if (!row) return false;
    SpriteTable::FramePoint p;
    if (!SpriteTable::framePoint(*row, frame, p)) return false;
    out = Rect{p.x, p.y, row->rectWidth, row->rectHeight};
    return true;
}

// ---- overlaps ------------------------------------------------------------

struct Allowance {
    // The two names may be patterns for nameMatches(), and used records whether an overlap ever
    // needed this line.
    std::string a, b, reason;
    bool used = false;
};

// A star at the end matches by prefix, so "spr_*" accepts "spr_font"; a star anywhere else is
// compared literally.
bool nameMatches(const std::string& pattern, const std::string& name) {
    if (pattern == "*") return true;
    if (!pattern.empty() && pattern.back() == '*')
        return name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return pattern == name;
}

// Compares every pair of table rectangles with the allowances. It fails both ways: on an overlap
// that no line permits and on a line that no overlap needs, so the list cannot go stale.
void checkOverlaps(const std::string& path) {
    std::vector<Allowance> allowed;
    std::vector<std::string> lines;
    if (!readDataLines(path, lines)) return;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        Allowance al;
        std::string verb;
        words >> verb >> al.a >> al.b;
        // The rest of the line comes with its leading space, which is why the test below looks for
        // a character other than a space.
        std::getline(words, al.reason);
        if (verb != "allow" || al.b.empty() ||
            al.reason.find_first_not_of(' ') == std::string::npos) {
            fail(path + ": each line reads 'allow <global> <global> <reason>': '" + line + "'");
            continue;
        }
        allowed.push_back(al);
    }
    std::vector<FrameRect> rects = tableRects();
    std::set<std::pair<std::string, std::string>> reported;
    for (size_t i = 0; i < rects.size(); ++i) {
        // Starting at i + 1 visits each pair once and still compares the frames of one sprite with
        // each other.
        for (size_t j = i + 1; j < rects.size(); ++j) {
            if (!overlaps(rects[i].rect, rects[j].rect)) continue;
            std::string a = rects[i].row->global, b = rects[j].row->global;
            bool ok = false;
            // The loop does not stop at the first match, because each allowance that fits has to
            // be marked as used; otherwise a second fitting line would be reported as never
            // happening. Names match in either order.
            for (Allowance& al : allowed) {
                if ((nameMatches(al.a, a) && nameMatches(al.b, b)) ||
                    (nameMatches(al.a, b) && nameMatches(al.b, a))) {
                    al.used = true;
                    ok = true;
                }
            }
            // Two sprites can collide in many frames; the set keeps that to one message per pair
            // of names, showing the first frames found.
            if (!ok && reported.insert({a, b}).second)
                fail("unintended overlap: " + a + " frame " + std::to_string(rects[i].frame) +
                     " and " + b + " frame " + std::to_string(rects[j].frame));
        }
    }
    for (const Allowance& al : allowed)
        if (!al.used) fail("allowed overlap never happens: " + al.a + " " + al.b);
}

// ---- painting helpers ----------------------------------------------------

void paint(Canvas& c, int x, int y, Rgba colour, int who, const std::string& what) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return fail(what + " paints outside the atlas");
    int i = y * kSize + x;
    // The clash test is for art ops alone, whose numbers are 0 or more. They may cover untouched
    // pixels, busy fill and their own pixels, but over glyphs or another op's art they must bring
    // the same colour. Special pixels come with kNobody and so replace anything.
    if (who >= 0 && c.owner[i] != kNobody && c.owner[i] != kBusy && c.owner[i] != who &&
        c.px[i] != colour) {
        fail(what + " paints over other art at (" + std::to_string(x) + ", " + std::to_string(y) +
             ")");
        return;
    }
    // Ownership passes to the last painter even when the colour did not change, so later clashes
    // are judged against that op.
    c.px[i] = colour;
    c.owner[i] = who;
}

// Busy, opaque, many-coloured art: 2 x 2 blocks of a fixed hash, with
// diagonal stripes so every cut of it looks different.
void paintBusy(Canvas& c, const Rect& r, const Palette& pal) {
    // Writes straight to the canvas without paint(), so the rectangle must lie inside the atlas.
    // The pattern depends on atlas coordinates, not on the rectangle, so areas that overlap get
    // the same pixels from both passes.
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Halving the coordinates makes the blocks: (4, 6) and (5, 7) both hash as block (2,
            // 3).
            unsigned h = unsigned(x / 2) * 73856093u ^ unsigned(y / 2) * 19349663u;
            // The index below uses the low four bits, so the shifts fold the higher bits down into
            // them.
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            h ^= h >> 15;
            int index = int(h % 16);
            // On diagonals where x + y is a multiple of 7 the index is mirrored, for example 3
            // becomes 12.
            if ((x + y) % 7 == 0) index = 15 - index;
            // This has to follow the mirroring, because 15 - 15 also gives 0; shared colour 0 thus
            // stays out of the fill.
            if (index == 0) index = 8;
            int i = y * kSize + x;
            c.px[i] = pal.shared[index];
            c.owner[i] = kBusy;
        }
    }
}

// Replaces the whole 10 x 10 cell, including its empty pixels, which become transparent. It
// bypasses the clash test but records kGlyphs as owner, so later art cannot change the cell
// unnoticed.
void paintGlyph(Canvas& c, int x0, int y0, const GlyphCell& cell, bool outline) {
    const Rgba white{255, 255, 255, 255}, black{0, 0, 0, 255}, clear{};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            Rgba colour = cell[y * 10 + x] ? white : clear;
            // An empty pixel turns black when one of its eight neighbours has ink. Neighbours are
            // looked up in this cell alone, so the outline does not spill into the next glyph, and
            // ink at the cell's border has no outline beyond it.
            if (outline && colour == clear) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && nx < 10 && ny >= 0 && ny < 10 && cell[ny * 10 + nx])
                            colour = black;
                    }
            }
            int i = (y0 + y) * kSize + x0 + x;
            c.px[i] = colour;
            c.owner[i] = kGlyphs;
        }
    }
}

// ---- art files -----------------------------------------------------------

// "*" is every frame the table sets; "a-b" a range; "n" one frame.
std::vector<int> parseFrames(const std::string& text, const SpriteTable::SpriteRow& row) {
    std::vector<int> out;
    if (text == "*") {
        // Frames for which the table has no point are dropped here, so "*" does not trip the
        // painters' frame check.
        SpriteTable::FramePoint p;
        for (int k = 0; k < row.frames; ++k)
            if (SpriteTable::framePoint(row, k, p)) out.push_back(k);
        return out;
    }
    size_t dash = text.find('-');
    // The number parser stops at the dash, so "2-5" gives first 2 and last 5, and the list 2, 3,
    // 4, 5. A range that runs backwards gives an empty list. Whether the frames exist is left to
    // the painters.
    int first = std::atoi(text.c_str());
    int last = dash == std::string::npos ? first : std::atoi(text.c_str() + dash + 1);
    for (int k = first; k <= last; ++k) out.push_back(k);
    return out;
}

// What the art directives share. One context serves all art files, so nextOp keeps counting across
// them and a clash between two files is found as well. The references mean the canvas, palette and
// sheet must outlive it.
struct ArtContext {
    Canvas& canvas;
    const Palette& pal;
    const std::vector<GlyphCell>& sheet;  // code-page-437 cells
    int nextOp = 0;
};

// One art block: a grid of palette characters covering `frames` of a sprite.
// Options: scale N (each character N x N pixels), roll dx dy (frame k is the
// grid shifted by k times (dx, dy), wrapping), sheet N (one grid cut into
// frames N to a row).
void paintArt(ArtContext& ctx, const std::string& where, const std::string& global,
              const std::vector<int>& frames, const std::vector<std::string>& grid, int scale,
              int rollX, int rollY, int sheetColumns) {
    const SpriteTable::SpriteRow* row = SpriteTable::find(global);
    if (!row) return fail(where + ": no sprite " + global);
    // Size of one frame in grid characters: a 20 x 20 sprite at scale 2 is drawn with 10 x 10.
    int gw = row->rectWidth / scale, gh = row->rectHeight / scale;
    int sheetRows = 1, cols = 1;
    if (sheetColumns > 0) {
        cols = sheetColumns;
        // Rounds up, so 10 frames in 4 columns take 3 rows of frames. The checks below want the
        // full grid, including the cells left over in the last row.
        sheetRows = (int(frames.size()) + cols - 1) / cols;
    }
    if (int(grid.size()) != gh * sheetRows)
        return fail(where + ": " + global + " needs " + std::to_string(gh * sheetRows) + " rows");
    for (const std::string& line : grid)
        if (int(line.size()) != gw * cols)
            return fail(where + ": " + global + " needs rows of " + std::to_string(gw * cols));
    // One number covers all frames of the block, so frames of the same sprite that overlap do not
    // count as a clash.
    int who = ctx.nextOp++;
    for (size_t n = 0; n < frames.size(); ++n) {
        Rect r;
        if (!frameRect(global, frames[n], r))
            return fail(where + ": " + global + " has no frame " + std::to_string(frames[n]));
        // A sheet is cut by position in the frame list, not by frame number: for frames 4-7 in 2
        // columns, frame 6 is the third entry and comes from column 0, row 1.
        int k = int(n);
        int sx = sheetColumns > 0 ? (k % cols) * gw : 0,
            sy = sheetColumns > 0 ? (k / cols) * gh : 0;
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                int gx = x / scale, gy = y / scale;
                // A roll uses the frame number itself. The remainder of a negative number is
                // negative in C++, so gw is added and the remainder taken again: column 0 with a
                // shift of 3 in a grid 8 wide gives -3, then 5. Positive shifts move the picture
                // right and down.
                if (sheetColumns == 0) {
                    gx = ((gx - rollX * frames[n]) % gw + gw) % gw;
                    gy = ((gy - rollY * frames[n]) % gh + gh) % gh;
                }
                char ch = grid[sy + gy][sx + gx];
                auto it = ctx.pal.colours.find(ch);
                if (it == ctx.pal.colours.end())
                    return fail(where + ": colour '" + std::string(1, ch) +
                                "' is not in the palette");
                // Transparent characters are painted like any others, so a '.' over another op's
                // coloured pixel is a clash, not a hole.
                paint(ctx.canvas, r.x + x, r.y + y, it->second, who, where + " " + global);
            }
        }
    }
}

// A derived frame: another frame's pixels, mirrored, turned or recoloured.
void paintCopy(ArtContext& ctx, const std::string& where, const std::string& global,
               const std::vector<int>& frames, const std::string& from, int fromFrame,
               const std::vector<std::string>& ops) {
    // The source is read from the canvas as it stands, so it must have been painted earlier,
    // either higher up in the same file or in a file whose name sorts before.
    Rect src, dst;
    if (!frameRect(from, fromFrame, src))
        return fail(where + ": no frame " + std::to_string(fromFrame) + " of " + from);
    std::map<char, char> recolour;
    bool flipX = false, flipY = false, turn = false;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i] == "flipx")
            flipX = true;
        else if (ops[i] == "flipy")
            flipY = true;
        else if (ops[i] == "turn")
            turn = true;
        else if (ops[i] == "recolour" && i + 1 < ops.size()) {
            // Pairs are read at a step of three characters, so "ab,cd" turns a into b and c into
            // d. The character between pairs is skipped unread, and the replacement must be in the
            // palette.
            const std::string& pairs = ops[++i];
            for (size_t p = 0; p + 1 < pairs.size(); p += 3) {
                if (!ctx.pal.colours.count(pairs[p + 1]))
                    return fail(where + ": colour '" + std::string(1, pairs[p + 1]) +
                                "' is not in the palette");
                recolour[pairs[p]] = pairs[p + 1];
            }
        } else
            return fail(where + ": unknown copy option " + ops[i]);
    }
    // Work on palette characters so a recolour is exact.
    std::map<uint32_t, char> charOf;
    // Maps colours back to characters. If two characters share one colour, the later one in map
    // order wins, and a recolour has to name that one.
    for (const auto& kv : ctx.pal.colours) {
        const Rgba& c = kv.second;
        charOf[uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a] = kv.first;
    }
    int who = ctx.nextOp++;
    for (int f : frames) {
        if (!frameRect(global, f, dst))
            return fail(where + ": " + global + " has no frame " + std::to_string(f));
        if (dst.w != src.w || dst.h != src.h)
            return fail(where + ": " + global + " and " + from + " differ in size");
        for (int y = 0; y < dst.h; ++y) {
            for (int x = 0; x < dst.w; ++x) {
                // Mirroring applies to the result, after the quarter turn.
                int ox = flipX ? dst.w - 1 - x : x, oy = flipY ? dst.h - 1 - y : y;
                int sx = ox, sy = oy;
                // In an 8 x 8 frame the result's top left pixel comes from (0, 7), the bottom left
                // of the source. Because the flips were applied to the result's coordinates first,
                // this step works on ox and oy.
                if (turn) {
                    sx = oy;
                    sy = dst.w - 1 - ox;
                }  // a quarter turn clockwise
                Rgba c = ctx.canvas.get(src.x + sx, src.y + sy);
                auto ch = charOf.find(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 |
                                      uint32_t(c.b) << 8 | c.a);
                // Colours outside the palette, or not named in a pair, are copied unchanged.
                if (ch != charOf.end() && recolour.count(ch->second))
                    c = ctx.pal.colours.at(recolour[ch->second]);
                paint(ctx.canvas, dst.x + x, dst.y + y, c, who, where + " " + global);
            }
        }
    }
}

// A framed panel, optionally labelled with code-page-437 glyphs ("%d" in the
// label becomes the frame number), for pictures only the unused screens show.
void paintPanel(ArtContext& ctx, const std::string& where, const std::string& global,
                const std::vector<int>& frames, char border, char fill, char ink,
                const std::string& label, int textScale) {
    // Border, fill and label share this number, so the label can be painted over the panel's own
    // fill without a clash.
    int who = ctx.nextOp++;
    for (int f : frames) {
        Rect r;
        if (!frameRect(global, f, r))
            return fail(where + ": " + global + " has no frame " + std::to_string(f));
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                bool edge = x == 0 || y == 0 || x == r.w - 1 || y == r.h - 1;
                // at() throws on an unknown character; readArtFile() has checked all three colours
                // before calling.
                paint(ctx.canvas, r.x + x, r.y + y, ctx.pal.colours.at(edge ? border : fill), who,
                      where);
            }
        std::string text = label;
        // Just the first "%d" is replaced.
        size_t at = text.find("%d");
        if (at != std::string::npos) text.replace(at, 2, std::to_string(f));
        int cell = 10 * textScale;
        // Centres the label: two characters at scale 1 in a panel 32 wide start at (32 - 20) / 2 =
        // 6. The start goes negative for a label wider than the panel, and the clipping below cuts
        // both ends.
        int tx = (r.w - int(text.size()) * cell) / 2, ty = (r.h - cell) / 2;
        for (size_t i = 0; i < text.size(); ++i) {
            // The cast keeps character codes above 127 from becoming negative indices into the 256
            // cells.
            const GlyphCell& g = ctx.sheet[static_cast<unsigned char>(text[i])];
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x) {
                    int px = tx + int(i) * cell + x, py = ty + y;
                    // Clipping one pixel inside the panel keeps the border whole.
                    if (px < 1 || py < 1 || px >= r.w - 1 || py >= r.h - 1) continue;
                    if (g[(y / textScale) * 10 + x / textScale])
                        paint(ctx.canvas, r.x + px, r.y + py, ctx.pal.colours.at(ink), who, where);
                }
        }
    }
}

// Paints frame 0 of the sprite and covers its whole rectangle: pixels outside the circle become
// transparent and belong to this op too.
void paintDisc(ArtContext& ctx, const std::string& where, const std::string& global, char colour) {
    Rect r;
    if (!frameRect(global, 0, r)) return fail(where + ": no sprite " + global);
    int who = ctx.nextOp++;
    // The centre is measured between pixel centres. A disc 8 wide has its centre at 3.5 and radius
    // 4, so pixel (0, 3) is inside with 12.5 against 16, and the corner (0, 0) is outside with
    // 24.5.
    float cx = (r.w - 1) / 2.0f, cy = (r.h - 1) / 2.0f, radius = r.w / 2.0f;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            float dx = x - cx, dy = y - cy;
            bool in = dx * dx + dy * dy <= radius * radius;
            paint(ctx.canvas, r.x + x, r.y + y, in ? ctx.pal.colours.at(colour) : Rgba{}, who,
                  where);
        }
}

// Grid rows run until a blank line, a comment or the next directive.
bool isGridLine(const std::string& line) {
    if (line.empty() || line[0] == '#') return false;
    // The trailing space belongs to the test, so a grid row that merely begins with the letters of
    // a verb still counts as a row.
    for (const char* verb : {"art ", "copy ", "panel ", "disc "})
        if (line.rfind(verb, 0) == 0) return false;
    return true;
}

// Runs the directives of one file from top to bottom. Most errors are reported and reading goes on
// with the next line, so a single run can show several.
void readArtFile(ArtContext& ctx, const std::string& path) {
    std::ifstream in(path);
    if (!in) return fail("cannot open " + path);
    std::vector<std::string> lines;
    std::string line;
    // Trailing spaces and carriage returns are cut, so a line of spaces ends a grid like an empty
    // one, and files with Windows line ends read the same.
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        lines.push_back(line);
    }
    std::string file = std::filesystem::path(path).filename().string();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '#') continue;
        // Messages carry the line of the directive, counted from 1, even when the problem lies in
        // a grid row below it.
        std::string where = file + ":" + std::to_string(i + 1);
        std::istringstream words(lines[i]);
        std::string verb, global, frameText;
        words >> verb >> global >> frameText;
        const SpriteTable::SpriteRow* row = SpriteTable::find(global);
        if (!row) {
            fail(where + ": no sprite " + global);
            continue;
        }
        std::vector<int> frames = parseFrames(frameText, *row);
        std::vector<std::string> rest;
        std::string w;
        while (words >> w) rest.push_back(w);
        if (verb == "art") {
            int scale = 1, rollX = 0, rollY = 0, sheet = 0;
            // Options take their values by advancing j; a keyword without enough words after it
            // falls through to the unknown option message.
            for (size_t j = 0; j < rest.size(); ++j) {
                if (rest[j] == "scale" && j + 1 < rest.size())
                    scale = std::atoi(rest[++j].c_str());
                else if (rest[j] == "roll" && j + 2 < rest.size()) {
                    rollX = std::atoi(rest[++j].c_str());
                    rollY = std::atoi(rest[++j].c_str());
                } else if (rest[j] == "sheet" && j + 1 < rest.size())
                    sheet = std::atoi(rest[++j].c_str());
                else
                    fail(where + ": unknown art option " + rest[j]);
            }
            // Consumes the rows below the directive and leaves i on the last of them, so the outer
            // loop goes on behind the grid.
            std::vector<std::string> grid;
            while (i + 1 < lines.size() && isGridLine(lines[i + 1])) grid.push_back(lines[++i]);
            // A scale of 0 or one that is not a number becomes 1, which keeps paintArt() from
            // dividing by zero. A sheet of 0 means no sheet.
            paintArt(ctx, where, global, frames, grid, std::max(scale, 1), rollX, rollY, sheet);
        } else if (verb == "copy") {
            // copy <global> <frames> from <global> <frame> [options]
            if (rest.size() < 3 || rest[0] != "from") {
                fail(where + ": copy <global> <frames> from <global> <frame> [options]");
                continue;
            }
            // The first three words are "from", the source sprite and its frame, so options begin
            // at index 3.
            std::vector<std::string> ops(rest.begin() + 3, rest.end());
            paintCopy(ctx, where, global, frames, rest[1], std::atoi(rest[2].c_str()), ops);
        } else if (verb == "panel") {
            // panel <global> <frames> <border> <fill> <ink> [scale N] [label...]
            if (rest.size() < 3 || !ctx.pal.colours.count(rest[0][0]) ||
                !ctx.pal.colours.count(rest[1][0]) || !ctx.pal.colours.count(rest[2][0])) {
                fail(where + ": panel <global> <frames> <border> <fill> <ink> [scale N] [label]");
                continue;
            }
            size_t at = 3;
            int textScale = 1;
            // "scale" is an option when another word follows it; as the last word it is taken as
            // the label.
            if (rest.size() > 4 && rest[3] == "scale") {
                textScale = std::atoi(rest[4].c_str());
                at = 5;
            }
            std::string label;
            // The label is rebuilt from words, so a run of spaces in the file shrinks to one.
            for (size_t j = at; j < rest.size(); ++j) label += (label.empty() ? "" : " ") + rest[j];
            paintPanel(ctx, where, global, frames, rest[0][0], rest[1][0], rest[2][0], label,
                       std::max(textScale, 1));
        } else if (verb == "disc") {
            if (rest.empty() || !ctx.pal.colours.count(rest[0][0])) {
                fail(where + ": disc <global> 0 <colour>");
                continue;
            }
            paintDisc(ctx, where, global, rest[0][0]);
        } else {
            fail(where + ": unknown line '" + verb + "'");
        }
    }
}

// ---- special pixels ------------------------------------------------------

// special.txt: "pixel x y <colour>", "colours x y" (the sixteen shared
// colours from there to the right), "light x y" (must already be opaque
// and light: a texel the line drawer samples) and "blank <global> <frame>"
// (a frame that is meant to be empty, such as the space glyph).
void readSpecials(Canvas& c, const Palette& pal, const std::string& path,
                  std::set<std::string>& blanks) {
    std::vector<std::string> lines;
    if (!readDataLines(path, lines)) return;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string verb;
        // Handled before the others because a sprite name and a frame follow here, not
        // coordinates.
        if (line.rfind("blank ", 0) == 0) {
            std::string global, frame;
            words >> verb >> global >> frame;
            // The key must equal the text checkNothingBlank() builds, so the frame is written
            // without leading zeros, and the area of a random row is frame -1.
            blanks.insert(global + " " + frame);
            continue;
        }
        // Starting at -1 makes a line without coordinates fail the range check below.
        int x = -1, y = -1;
        words >> verb >> x >> y;
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) {
            fail(path + ": bad line '" + line + "'");
            continue;
        }
        if (verb == "pixel") {
            std::string colour;
            words >> colour;
            if (colour.size() != 1 || !pal.colours.count(colour[0]))
                fail(path + ": bad colour in '" + line + "'");
            else
                paint(c, x, y, pal.colours.at(colour[0]), kNobody, "special pixel");
        } else if (verb == "colours") {
            // Columns past the right edge are reported by paint(), one message for each pixel.
            for (int i = 0; i < 16; ++i) paint(c, x + i, y, pal.shared[i], kNobody, "colour row");
        } else if (verb == "light") {
            Rgba p = c.get(x, y);
            // The three channels must add up to at least 480: (255, 200, 100) passes with 555,
            // (200, 150, 120) fails with 470. The canvas is read as it is now, so pixel lines
            // higher up in the file already count.
            if (p.a != 255 || p.r + p.g + p.b < 3 * 160)
                fail("texel (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") must be light and opaque");
        } else {
            fail(path + ": unknown line '" + line + "'");
        }
    }
}

// One pixel that is not fully transparent is enough to pass a frame; colour plays no part. Frames
// listed in blanks are skipped.
void checkNothingBlank(const Canvas& c, const std::set<std::string>& blanks) {
    for (const FrameRect& f : tableRects()) {
        if (blanks.count(std::string(f.row->global) + " " + std::to_string(f.frame))) continue;
        bool any = false;
        for (int y = f.rect.y; y < f.rect.y + f.rect.h && !any; ++y)
            for (int x = f.rect.x; x < f.rect.x + f.rect.w && !any; ++x)
                if (c.get(x, y).a != 0) any = true;
        if (!any)
            fail(std::string("blank: ") + f.row->global + " frame " + std::to_string(f.frame));
    }
}

}  // namespace

// The painting order carries the rules: busy fill first because art may cover it, then the glyph
// sheets, art and special pixels, and the blank check once everything is in place. Returns 2 for
// missing options and 1 for other failures.
int main(int argc, char** argv) {
    std::string dataDir, font6x10, font5x8, outPath;
    // Options come in pairs. An unknown key is skipped together with its value, and a lone last
    // word is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--data")
            dataDir = argv[i + 1];
        else if (key == "--font")
            font6x10 = argv[i + 1];
        else if (key == "--plain-font")
            font5x8 = argv[i + 1];
        else if (key == "--out")
            outPath = argv[i + 1];
    }
    if (dataDir.empty() || font6x10.empty() || font5x8.empty() || outPath.empty()) {
        std::fprintf(stderr,
                     "usage: atlas-painter --data DIR --font 6x10.pcf --plain-font 5x8.pcf --out "
                     "atlas.png\n");
        return 2;
    }

    Palette pal;
    // The result is not needed here: a failure is already counted, and carrying on lets the later
    // checks report theirs too.
    readPalette(dataDir + "/palette.txt", pal);
    checkOverlaps(dataDir + "/overlaps.txt");

    PcfFont sheetFont, plainFont;
    std::string error;
    // The second font is not tried if the first fails, so error holds the message of the one that
    // did. The glyph sheets depend on both fonts, hence the early return.
    if (!sheetFont.load(font6x10, error) || !plainFont.load(font5x8, error)) {
        fail(error);
        return 1;
    }
    GlyphSources sources;
    if (!readGlyphSources(dataDir + "/glyphs.txt", sources, error)) {
        fail(error);
        return 1;
    }

    Canvas canvas;
    for (const SpriteTable::SpriteRow& row : SpriteTable::rows()) {
        if (row.rule.kind != SpriteTable::FrameRule::Random) continue;
        SpriteTable::Area a = SpriteTable::randomArea(row);
        paintBusy(canvas, Rect{a.x, a.y, a.width, a.height}, pal);
    }

    // The cells are kept after painting because panel labels draw from them.
    std::vector<GlyphCell> sheet(256);
    const SpriteTable::SpriteRow* cp = SpriteTable::find("spr_codePage437");
    for (int k = 0; k < 256; ++k) {
        sheet[k] = codePageGlyph(sources, sheetFont, k);
        SpriteTable::FramePoint p;
        SpriteTable::framePoint(*cp, k, p);
        paintGlyph(canvas, p.x, p.y, sheet[k], false);
    }
    const SpriteTable::SpriteRow* font = SpriteTable::find("spr_font");
    for (int k = 0; k < font->frames; ++k) {
        SpriteTable::FramePoint p;
        SpriteTable::framePoint(*font, k, p);
        // Frame 0 is ASCII 61, the equals sign, so the letter A (65) is frame 4.
        paintGlyph(canvas, p.x, p.y, plainFontGlyph(sources, plainFont, 61 + k), true);
    }

    ArtContext ctx{canvas, pal, sheet};
    std::vector<std::string> artFiles;
    // Directory order is unspecified, so the sort below is what makes op numbers, messages and the
    // sources seen by copies the same on each run.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/art"))
        if (entry.path().extension() == ".txt") artFiles.push_back(entry.path().string());
    std::sort(artFiles.begin(), artFiles.end());
    for (const std::string& f : artFiles) readArtFile(ctx, f);

    std::set<std::string> blanks;
    readSpecials(canvas, pal, dataDir + "/special.txt", blanks);
    checkNothingBlank(canvas, blanks);

    if (failures) {
        std::fprintf(stderr, "atlas-painter: %d problem(s); no atlas written\n", failures);
        return 1;
    }
    // The row stride is 4096 bytes, 1024 pixels of 4 bytes without padding. The writer returns 0
    // on failure.
    if (!stbi_write_png(outPath.c_str(), kSize, kSize, 4, canvas.px.data(), kSize * 4)) {
        std::fprintf(stderr, "atlas-painter: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
