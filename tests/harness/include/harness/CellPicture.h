// The operating system's screen as a test expects it, cell by cell: each of
// the app area's 32 x 45 cells holds one glyph of the code-page-437 sheet in
// an ink colour on a paper colour. The expected pixels are made here from the
// atlas image itself (glyph shapes from the sheet's cells, palette colours
// from the atlas's colour row), never from the program's drawing code, and
// held against the frame the program showed.
#pragma once

#include <stb_image.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/Harness.h"

namespace cellpicture {

constexpr int COLUMNS = 32, ROWS = 45;
constexpr uint8_t FULL_BLOCK = 219;

// The painted atlas, read from the resource folder.
struct Atlas {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    uint32_t at(int x, int y) const {
        const uint8_t* p = &rgba[((size_t)y * w + x) * 4];
        return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

inline const Atlas& atlas() {
    static const Atlas a = [] {
        Atlas a;
        const std::string path =
            std::string(QUORLS_RESOURCES_DIR) + "/GRAPHICS/odin_the_alltexture.png";
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &a.w, &a.h, &channels, 4);
        if (data) a.rgba.assign(data, data + (size_t)a.w * a.h * 4);
        stbi_image_free(data);
        return a;
    }();
    return a;
}

// Palette index 0 to 15: the atlas pixel (512 + i, 511).
inline uint32_t palette(int i) { return atlas().rgba.empty() ? 0 : atlas().at(512 + i, 511); }

// Whether glyph k has ink at (x, y) of its 10 x 10 cell: the sheet's cell k
// starts at (512 + 10(k mod 16), 640 + 10(k div 16)).
inline bool ink(uint8_t k, int x, int y) {
    if (atlas().rgba.empty()) return false;
    return (atlas().at(512 + 10 * (k % 16) + x, 640 + 10 * (k / 16) + y) >> 24) != 0;
}

struct Cell {
    uint8_t glyph = ' ';
    uint32_t ink = 0, paper = 0;
};

class Screen {
public:
    explicit Screen(uint32_t background = palette(15)) { fill(0, 0, COLUMNS, ROWS, background); }

    // A solid area of w x h cells.
    void fill(int col, int row, int w, int h, uint32_t colour) {
        for (int r = row; r < row + h; ++r)
            for (int c = col; c < col + w; ++c) put(c, r, FULL_BLOCK, colour, colour);
    }
    // Text on its own strip of paper, one byte a cell, running on to the right.
    void text(int col, int row, const std::string& s, uint32_t inkColour, uint32_t paperColour) {
        for (size_t j = 0; j < s.size(); ++j)
            put(col + (int)j, row, (uint8_t)s[j], inkColour, paperColour);
    }
    // One glyph drawn over what the cell already shows.
    void over(int col, int row, uint8_t glyph, uint32_t inkColour) {
        if (!inside(col, row)) return;
        Cell& c = cells[row][col];
        const uint32_t paper = c.glyph == FULL_BLOCK ? c.ink : c.paper;
        put(col, row, glyph, inkColour, paper);
    }
    // A framed button not held down: its face w x h (at least 5 x 5), the
    // label from two cells in, the frame in the label's colour, and the
    // shadow one cell right and down.
    void button(int col, int row, int w, int h, const std::string& label, uint32_t face,
                uint32_t labelColour, uint32_t shadow = palette(0)) {
        w = w < 5 ? 5 : w;
        h = h < 5 ? 5 : h;
        fill(col, row, w, h, face);
        text(col + 2, row + 2, label, labelColour, face);
        for (int c = col + 1; c <= col + w - 2; ++c) {
            over(c, row, 196, labelColour);
            over(c, row + h - 1, 196, labelColour);
        }
        for (int r = row + 1; r <= row + h - 2; ++r) {
            over(col, r, 179, labelColour);
            over(col + w - 1, r, 179, labelColour);
        }
        over(col, row, 218, labelColour);
        over(col, row + h - 1, 192, labelColour);
        over(col + w - 1, row, 191, labelColour);
        over(col + w - 1, row + h - 1, 217, labelColour);
        fill(col + 1, row + h, w, 1, shadow);
        fill(col + w, row + 1, 1, h - 1, shadow);
    }
    // A dialog box's body, title, message and frame, with the line under the
    // title (the buttons are drawn apart).
    void dialog(int col, int row, int w, int h, const std::string& title,
                const std::string& message, uint32_t body, uint32_t textColour) {
        fill(col, row, w, h, body);
        text(col + 2, row + 2, title, textColour, body);
        text(col + 2, row + 6, message, textColour, body);
        for (int c = col + 1; c <= col + w - 2; ++c)
            for (int r : {row, row + h - 1, row + 4}) over(c, r, 196, textColour);
        for (int r = row + 1; r <= row + h - 2; ++r) {
            over(col, r, r == row + 4 ? 195 : 179, textColour);
            over(col + w - 1, r, r == row + 4 ? 180 : 179, textColour);
        }
        over(col, row, 218, textColour);
        over(col, row + h - 1, 192, textColour);
        over(col + w - 1, row, 191, textColour);
        over(col + w - 1, row + h - 1, 217, textColour);
    }
    const Cell& at(int col, int row) const { return cells[row][col]; }

    // "" when every pixel of the app area (window rows 30 on) is what the
    // cells say; else how many cells differ and the first few of them.
    std::string differences(const harness::Harness& h) const {
        return differencesIn(h, 0, 0, COLUMNS, ROWS);
    }
    // The same for the w x h cells from (col, row) only.
    std::string differencesIn(const harness::Harness& h, int col, int row, int w, int ht) const {
        if (atlas().rgba.empty()) return "the atlas image could not be read";
        if (h.frameWidth() < 320 || h.frameHeight() < 480) return "no frame captured";
        int count = 0;
        std::string first;
        for (int r = row; r < row + ht && r < ROWS; ++r)
            for (int c = col; c < col + w && c < COLUMNS; ++c) {
                const Cell& e = cells[r][c];
                int bad = 0, bx = 0, by = 0;
                uint32_t got = 0, want = 0;
                for (int y = 0; y < 10; ++y)
                    for (int x = 0; x < 10; ++x) {
                        const uint32_t w = ink(e.glyph, x, y) ? e.ink : e.paper;
                        const uint32_t g = h.pixel(10 * c + x, 30 + 10 * r + y);
                        if (g != w && bad++ == 0) bx = x, by = y, got = g, want = w;
                    }
                if (bad == 0) continue;
                if (++count <= 4) {
                    char line[200];
                    std::snprintf(line, sizeof line,
                                  "cell (%d, %d) glyph %d '%c' %08X on %08X: %d pixels differ, "
                                  "(%d, %d) is %08X for %08X\n",
                                  c, r, e.glyph, e.glyph >= 32 && e.glyph < 127 ? e.glyph : '?',
                                  (unsigned)e.ink, (unsigned)e.paper, bad, bx, by, (unsigned)got,
                                  (unsigned)want);
                    first += line;
                }
            }
        if (count == 0) return "";
        return std::to_string(count) + " cells differ:\n" + first;
    }

private:
    static bool inside(int col, int row) {
        return col >= 0 && col < COLUMNS && row >= 0 && row < ROWS;
    }
    void put(int col, int row, uint8_t glyph, uint32_t inkColour, uint32_t paperColour) {
        if (inside(col, row)) cells[row][col] = Cell{glyph, inkColour, paperColour};
    }
    Cell cells[ROWS][COLUMNS];
};

// Whether cell (col, row) of the last frame shows `text` from there on, each
// glyph in `inkColour` on `paperColour`: the words a player reads there.
inline std::string textAt(const harness::Harness& h, int col, int row, const std::string& text,
                          uint32_t inkColour, uint32_t paperColour) {
    if (atlas().rgba.empty()) return "the atlas image could not be read";
    if (row < 0 || row >= ROWS || col < 0) return "not a cell of the app area";
    Screen expected;
    expected.text(col, row, text, inkColour, paperColour);
    for (size_t j = 0; j < text.size() && col + (int)j < COLUMNS; ++j) {
        const Cell& e = expected.at(col + (int)j, row);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const uint32_t w = ink(e.glyph, x, y) ? e.ink : e.paper;
                const uint32_t g = h.pixel(10 * (col + (int)j) + x, 30 + 10 * row + y);
                if (g != w) {
                    char line[160];
                    std::snprintf(line, sizeof line,
                                  "\"%s\" at (%d, %d): cell %zu ('%c') differs at (%d, %d): "
                                  "%08X for %08X",
                                  text.c_str(), col, row, j, text[j], x, y, (unsigned)g,
                                  (unsigned)w);
                    return line;
                }
            }
    }
    return "";
}

// The game's own text drawers outside the operating system: whether window
// pixel (x, y) on shows `text` in glyphs of the sheet at `scale` (cells of
// 10 x scale pixels, side by side), ink in `inkColour`; with `paperColour`
// given, every other pixel of the glyphs' cells in it too.
inline std::string windowTextAt(const harness::Harness& h, int x, int y, const std::string& text,
                                uint32_t inkColour, const uint32_t* paperColour = nullptr,
                                int scale = 1) {
    if (atlas().rgba.empty()) return "the atlas image could not be read";
    const int cell = 10 * scale;
    for (size_t j = 0; j < text.size(); ++j)
        for (int dy = 0; dy < cell; ++dy)
            for (int dx = 0; dx < cell; ++dx) {
                const bool inked = ink((uint8_t)text[j], dx / scale, dy / scale);
                if (!inked && paperColour == nullptr) continue;
                const uint32_t want = inked ? inkColour : *paperColour;
                const uint32_t got = h.pixel(x + cell * (int)j + dx, y + dy);
                if (got != want) {
                    char line[160];
                    std::snprintf(line, sizeof line,
                                  "text at (%d, %d): byte %zu (%d) differs at (%d, %d): %08X "
                                  "for %08X",
                                  x, y, j, (uint8_t)text[j], dx, dy, (unsigned)got, (unsigned)want);
                    return line;
                }
            }
    return "";
}

// The operating system's title bar: `text` centred between lines of glyph
// 196 (32 cells in all), black on colour 11, in window rows 10 to 19.
inline std::string titleBarShows(const harness::Harness& h, const std::string& text) {
    const size_t left = text.size() < 30 ? (30 - text.size()) / 2 : 0;
    std::string title = std::string(left, '\xC4') + " " + text + " ";
    if (title.size() < 32) title += std::string(32 - title.size(), '\xC4');
    const uint32_t bar = palette(11);
    return windowTextAt(h, 0, 10, title, palette(0), &bar);
}

// Whether the w x h picture at atlas (ax, ay) stands at window (x, y), drawn
// untinted over `background`: its opaque pixels as in the atlas, its clear
// ones the background's (pixels partly clear are not compared).
inline std::string atlasPictureAt(const harness::Harness& h, int x, int y, int ax, int ay, int w,
                                  int ht, uint32_t background) {
    if (atlas().rgba.empty()) return "the atlas image could not be read";
    for (int dy = 0; dy < ht; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            const uint32_t a = atlas().at(ax + dx, ay + dy);
            const uint32_t alpha = a >> 24;
            if (alpha != 0 && alpha != 0xFF) continue;
            const uint32_t want = alpha ? a : background;
            const uint32_t got = h.pixel(x + dx, y + dy);
            if (got != want) {
                char line[160];
                std::snprintf(line, sizeof line,
                              "picture at (%d, %d) from atlas (%d, %d) differs at (%d, %d): %08X "
                              "for %08X",
                              x, y, ax, ay, dx, dy, (unsigned)got, (unsigned)want);
                return line;
            }
        }
    return "";
}

}  // namespace cellpicture
