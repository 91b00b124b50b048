// The atlas's two text sheets: the 256-glyph code-page-437 sheet and the
// game's plain 66-glyph font, as 10 x 10 one-bit cells. Letters come from
// the misc-fixed console fonts (public domain), line and block glyphs are
// drawn here so they join across cells, and data/atlas/glyphs.txt supplies
// the code page's Unicode map and our own hand-drawn cells. Needs PcfFont.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "PcfFont.h"

using GlyphCell = std::array<bool, 100>;  // row by row, 10 x 10

struct GlyphSources {
    unsigned unicode[256] = {};
    std::string box[256];    // "U1D2..." arm weights of line glyphs
    std::string block[256];  // "full", "lower", "shade1" ...
    bool hand[256] = {};     // drawn in the data file
    GlyphCell handCell[256] = {};
};

// Reads glyphs.txt. False with a message on a malformed line.
bool readGlyphSources(const std::string& path, GlyphSources& out, std::string& error);

// Cell k of the code-page-437 sheet.
GlyphCell codePageGlyph(const GlyphSources& sources, const PcfFont& font, int k);

// The plain font's letter for an ASCII code (outline is added by the painter).
GlyphCell plainFontGlyph(const GlyphSources& sources, const PcfFont& font, int code);

// The line glyph of arm weights U, D, L, R (0 none, 1 single, 2 double).
GlyphCell boxGlyph(int up, int down, int left, int right);
