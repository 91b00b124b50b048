// Glyph cells for the atlas: font letters centred in 10 x 10 cells, line
// glyphs whose single lines run on column/row 4 and double lines on 2 and 6,
// so frames drawn cell by cell join up; block and shade glyphs fill the cell.
#include "Glyphs.h"

#include <fstream>
#include <sstream>

namespace {

void set(GlyphCell& c, int x, int y) {
    if (x >= 0 && x < 10 && y >= 0 && y < 10) c[y * 10 + x] = true;
}

// Places a font glyph with its origin at column x0 and its baseline at row
// `baseline` of the cell; bold doubles each set pixel to its right, which
// fills the wide 10-pixel cell better than the thin letters alone.
GlyphCell fromFont(const PcfGlyph* g, int x0, int baseline, bool bold) {
    GlyphCell c{};
    if (!g) return c;
    for (int row = 0; row < g->ascent + g->descent; ++row)
        for (int col = 0; col < g->width; ++col)
            if (g->at(col, row)) {
                set(c, x0 + g->left + col, baseline - g->ascent + row);
                if (bold) set(c, x0 + g->left + col + 1, baseline - g->ascent + row);
            }
    return c;
}

GlyphCell blockGlyph(const std::string& kind) {
    GlyphCell c{};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            bool on = false;
            if (kind == "full")
                on = true;
            else if (kind == "lower")
                on = y >= 5;
            else if (kind == "upper")
                on = y < 5;
            else if (kind == "left")
                on = x < 5;
            else if (kind == "right")
                on = x >= 5;
            else if (kind == "shade1")
                on = (x % 2 == 0) && ((y + x / 2) % 2 == 0);
            else if (kind == "shade2")
                on = (x + y) % 2 == 0;
            else if (kind == "shade3")
                on = !((x % 2 == 0) && ((y + x / 2) % 2 == 0));
            if (on) c[y * 10 + x] = true;
        }
    }
    return c;
}

int lineOf(const std::string& spec, char arm) {
    size_t at = spec.find(arm);
    return at == std::string::npos || at + 1 >= spec.size() ? 0 : spec[at + 1] - '0';
}

}  // namespace

GlyphCell boxGlyph(int up, int down, int left, int right) {
    GlyphCell c{};
    auto lines = [](int w) { return w == 2 ? std::vector<int>{2, 6} : std::vector<int>{4}; };
    int vertical = up > down ? up : down;
    int horizontal = left > right ? left : right;

    // Where a horizontal line at row r on the left (toLeft) or right stops.
    auto horizontalEnd = [&](int r, int weight, bool toLeft) {
        if (!up && !down) return 4;
        if (vertical == 1) return 4;
        // Double vertical lines on columns 2 and 6.
        if (weight == 1) {
            bool passes = (toLeft ? right : left) == 1;
            if (passes) return 4;
            return toLeft ? 2 : 6;
        }
        if (up && down) return toLeft ? 2 : 6;
        bool inner = up ? r == 2 : r == 6;  // the row nearer the vertical arm
        if (toLeft) return inner ? 2 : 6;
        return inner ? 6 : 2;
    };
    auto verticalEnd = [&](int col, int weight, bool toTop) {
        if (!left && !right) return 4;
        if (horizontal == 1) return 4;
        if (weight == 1) {
            bool passes = (toTop ? down : up) == 1;
            if (passes) return 4;
            return toTop ? 2 : 6;
        }
        if (left && right) return toTop ? 2 : 6;
        bool inner = left ? col == 2 : col == 6;
        if (toTop) return inner ? 2 : 6;
        return inner ? 6 : 2;
    };

    if (left)
        for (int r : lines(left))
            for (int x = 0; x <= horizontalEnd(r, left, true); ++x) set(c, x, r);
    if (right)
        for (int r : lines(right))
            for (int x = horizontalEnd(r, right, false); x < 10; ++x) set(c, x, r);
    if (up)
        for (int col : lines(up))
            for (int y = 0; y <= verticalEnd(col, up, true); ++y) set(c, col, y);
    if (down)
        for (int col : lines(down))
            for (int y = verticalEnd(col, down, false); y < 10; ++y) set(c, col, y);
    return c;
}

bool readGlyphSources(const std::string& path, GlyphSources& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "map") {
            // map <first code> <unicode hex> <unicode hex> ...
            int code;
            words >> code;
            std::string hex;
            while (words >> hex && code < 256) out.unicode[code++] = std::stoul(hex, nullptr, 16);
        } else if (what == "box" || what == "block") {
            std::string hex, spec;
            words >> hex >> spec;
            int code = std::stoi(hex, nullptr, 16);
            if (code < 0 || code > 255 || spec.empty()) {
                error = path + ":" + std::to_string(lineNo) + ": bad " + what;
                return false;
            }
            (what == "box" ? out.box : out.block)[code] = spec;
        } else if (what == "cell") {
            // cell <code>, then ten rows of ten characters, '#' set.
            int code = -1;
            words >> code;
            if (code < 0 || code > 255) {
                error = path + ":" + std::to_string(lineNo) + ": bad cell code";
                return false;
            }
            GlyphCell c{};
            for (int y = 0; y < 10; ++y) {
                if (!std::getline(in, line) || line.size() < 10) {
                    error = path + ":" + std::to_string(lineNo) + ": cell needs ten rows of ten";
                    return false;
                }
                ++lineNo;
                for (int x = 0; x < 10; ++x) c[y * 10 + x] = line[x] == '#';
            }
            out.hand[code] = true;
            out.handCell[code] = c;
        } else {
            error = path + ":" + std::to_string(lineNo) + ": unknown line '" + what + "'";
            return false;
        }
    }
    return true;
}

GlyphCell codePageGlyph(const GlyphSources& s, const PcfFont& font, int k) {
    if (s.hand[k]) return s.handCell[k];
    if (!s.box[k].empty()) {
        const std::string& b = s.box[k];
        return boxGlyph(lineOf(b, 'U'), lineOf(b, 'D'), lineOf(b, 'L'), lineOf(b, 'R'));
    }
    if (!s.block[k].empty()) return blockGlyph(s.block[k]);
    // 6 columns wide, 7 once bold: two blank columns on the left.
    return fromFont(font.glyph(s.unicode[k]), 2, font.fontAscent(), true);
}

GlyphCell plainFontGlyph(const GlyphSources& s, const PcfFont& font, int code) {
    if (code >= 0 && code < 256 && s.hand[code]) return s.handCell[code];
    // 5 x 8 letters one pixel in from the top-left, leaving room for the outline.
    return fromFont(font.glyph(static_cast<unsigned>(code)), 2, 1 + font.fontAscent(), false);
}
