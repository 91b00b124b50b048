// The operating system's screen as phrases: each run of words that the app
// area shows (read by the screen reader), with its cell and palette colours,
// frames and blanks of two or more cells between them. A table of expected
// phrases per screen state is then compared whole, so a changed, missing or
// extra word fails. The title bar is read the same way, 32 cells at window
// row 10.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "harness/Harness.h"
#include "harness/ScreenReader.h"

namespace ostest {

// Any colour index: the phrase's colours are not compared.
constexpr int ANY = -1;

struct Phrase {
    int col, row;
    std::string text;
    int ink = ANY, paper = ANY;  // palette indexes 0 to 15
};

inline bool operator==(const Phrase& a, const Phrase& b) {
    auto colour = [](int x, int y) { return x == ANY || y == ANY || x == y; };
    return a.col == b.col && a.row == b.row && a.text == b.text && colour(a.ink, b.ink) &&
           colour(a.paper, b.paper);
}

inline std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127) {
            out += (char)c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

inline std::ostream& operator<<(std::ostream& os, const Phrase& p) {
    return os << "(" << p.col << ", " << p.row << ") \"" << printable(p.text) << "\" ink " << p.ink
              << " paper " << p.paper;
}
inline void PrintTo(const Phrase& p, std::ostream* os) { *os << p; }

// The palette index 0 to 15 of a shared-cartridge colour, or ANY.
inline int paletteIndex(uint32_t colour) {
    for (int i = 0; i < 16; ++i)
        if ((SHARECARTCOLORS[i] | 0xFF000000u) == colour) return i;
    return ANY;
}

inline bool isFrameGlyph(unsigned char c) {
    return c == 179 || c == 196 || c == 218 || c == 191 || c == 192 || c == 217 || c == 195 ||
           c == 180;
}

// The phrases of the app-area cells cols [c0, c1) x rows [r0, r1); a cell
// that is no glyph stands in a phrase as harness::UNREAD.
inline std::vector<Phrase> phrases(const harness::Screen& s, int c0, int r0, int c1, int r1) {
    std::vector<Phrase> out;
    for (const harness::TextRun& line :
         harness::readRows(s, 10 * c0, 30 + 10 * r0, c1 - c0, r1 - r0)) {
        int col = line.x / 10, row = (line.y - 30) / 10;
        size_t i = 0;
        while (i < line.cells.size()) {
            auto blank = [&](size_t k) {
                return k >= line.cells.size() || line.text[k] == ' ' ||
                       isFrameGlyph((unsigned char)line.text[k]);
            };
            if (blank(i)) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < line.cells.size() && !(blank(end) && blank(end + 1)) &&
                   !isFrameGlyph((unsigned char)line.text[end]))
                ++end;
            harness::TextRun part;
            part.cells.assign(line.cells.begin() + i, line.cells.begin() + end);
            out.push_back(Phrase{col + (int)i, row, line.text.substr(i, end - i),
                                 paletteIndex(part.ink()), paletteIndex(part.paper())});
            i = end;
        }
    }
    return out;
}

inline std::vector<Phrase> phrases(const harness::Harness& h, int c0, int r0, int c1, int r1) {
    return phrases(harness::Screen::capture(h), c0, r0, c1, r1);
}

// The title bar as the shell builds it from a title: the pad glyph 196
// (W - 2 - length) / 2 times, the title between two blanks, and pads up to
// 32 cells; a title longer than the bar is cut to it.
inline std::string titleBar(std::string title) {
    const int W = 32;
    if ((int)title.size() > W) title.resize(W);
    std::string bar;
    if ((int)title.size() <= W - 2) bar.assign((W - 2 - title.size()) / 2, '\xC4');
    bar += " " + title + " ";
    while ((int)bar.size() < W) bar += '\xC4';
    return bar;
}

// The title bar's 32 cells as drawn (window row 10).
inline harness::TextRun titleRead(const harness::Harness& h) {
    return harness::readText(h, 0, 10, 32);
}

}  // namespace ostest
