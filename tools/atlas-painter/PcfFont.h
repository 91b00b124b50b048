// Reads an X11 PCF bitmap font (uncompressed) into glyph bitmaps by code
// point: the metrics, bitmaps and encodings tables only. Used by the atlas
// painter for the public-domain misc-fixed console fonts. No dependencies.
// Limits: two-byte encodings up to U+FFFF; no ink metrics, no properties.
#pragma once

#include <map>
#include <string>
#include <vector>

struct PcfGlyph {
    int left = 0;            // left side bearing
    int width = 0;           // ink columns (right bearing - left bearing)
    int ascent = 0;          // ink rows above the baseline
    int descent = 0;         // ink rows below it
    std::vector<bool> bits;  // width x (ascent + descent), row by row
    bool at(int col, int row) const { return bits[row * width + col]; }
};

class PcfFont {
public:
    // False, with a message in `error`, when the file cannot be read.
    bool load(const std::string& path, std::string& error);
    const PcfGlyph* glyph(unsigned codepoint) const;
    int fontAscent() const { return ascent; }
    int fontDescent() const { return descent; }

private:
    std::map<unsigned, PcfGlyph> glyphs;
    int ascent = 0;
    int descent = 0;
};
