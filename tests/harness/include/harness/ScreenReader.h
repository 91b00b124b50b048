// Reads the text a frame shows, as a player reads it: the 10 x 10 glyph cells
// of the atlas's two text sheets (the code-page-437 sheet and the game's
// letters font), matched pixel for pixel against the glyph images of the
// built atlas PNG at the places the sprite table gives them (not against the
// game's drawing code). A cell matches a glyph when its pixels are exactly
// the glyph's ink in one colour on one background colour (the font's black
// outline may be a third, and alone shows a glyph whose ink is the colour of
// its background); a cell of one colour reads as a blank. Text is
// found at any pixel origin, so shaken or off-grid lines read as drawn.
//
//   harness::Screen s = harness::Screen::capture(h);
//   harness::readText(s, 20, 70, 4).text           // "INIT": four cells from (20, 70)
//   harness::findText(s, "READY")                  // every origin where it reads
//   harness::readLines(s, {0, 30, 320, 450})       // each line of a region, top to bottom
//
// Limits: off the grid, the edge between two filled areas reads as a half
// block, so a screen whose grid is known is best read with readText/readRows;
// a glyph and its exact inverse (a half block and the other half)
// read as the one with less ink; blank glyphs (space, 0, 255) and the full
// block read as a space; the letters font has no digits, so they read blank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

class Harness;

enum class Sheet { CodePage437, Font };

// The character of a cell that matches no glyph of the sheet. No glyph reads
// as it: byte 0 is a blank glyph and reads as a space.
constexpr char UNREAD = '\0';

struct Cell {
    char ch = UNREAD;  // the glyph's byte (the font's glyphs as their codes 61 to 126)
    uint32_t fg = 0;   // ink colour, 0xFFRRGGBB; the background colour for a blank
    uint32_t bg = 0;   // background colour
    bool matched = false;
    bool blank = false;  // a cell of one colour
};

struct TextRun {
    int x = 0, y = 0;  // window pixel of the first cell's top-left corner
    std::string text;
    std::vector<Cell> cells;
    bool allMatched() const;
    // The one ink colour of the run's non-blank cells, or 0 when they differ.
    uint32_t ink() const;
    // The one background colour of all its cells, or 0 when they differ.
    uint32_t paper() const;
};

struct Region {
    int x = 0, y = 0, width = 1 << 20, height = 1 << 20;  // clipped to the frame
};

// One frame's pixels (0xFFRRGGBB, top-left origin) and what each origin reads.
class Screen {
public:
    Screen(int width, int height, std::vector<uint32_t> pixels);
    static Screen capture(const Harness& h);  // the harness's last frame

    int width() const { return w; }
    int height() const { return h; }
    uint32_t at(int x, int y) const;  // 0 outside the frame
    void set(int x, int y, uint32_t colour);

    // The cell whose top-left pixel is (x, y).
    Cell cell(int x, int y, Sheet sheet) const;
    // The character each pixel origin reads (UNREAD where none); built once
    // per sheet on first use.
    char charAt(int x, int y, Sheet sheet) const;

private:
    int w, h;
    std::vector<uint32_t> px;
    mutable std::vector<char> reads[2];
};

// `cols` cells from (x, y) rightwards.
TextRun readText(const Screen& s, int x, int y, int cols, Sheet sheet = Sheet::CodePage437);
// `rows` rows of `cols` cells from (x, y) on a known grid, top to bottom.
std::vector<TextRun> readRows(const Screen& s, int x, int y, int cols, int rows,
                              Sheet sheet = Sheet::CodePage437);
// Every pixel origin in the region where `word` reads, cell after cell
// (spaces match blank cells), top to bottom, left to right.
std::vector<TextRun> findText(const Screen& s, const std::string& word,
                              Sheet sheet = Sheet::CodePage437, Region region = Region());
// The lines of text in the region, each at its own origin: the row of cells
// holding the most glyphs is taken first, then the next among the cells
// left over, until no glyph is left. A line runs from its first glyph to its
// last, with blanks and unread cells between; sorted top to bottom.
std::vector<TextRun> readLines(const Screen& s, Region region = Region(),
                               Sheet sheet = Sheet::CodePage437);
// Each line's text, in readLines order.
std::vector<std::string> lineTexts(const Screen& s, Region region = Region(),
                                   Sheet sheet = Sheet::CodePage437);

// The same, on the harness's last frame.
TextRun readText(const Harness& h, int x, int y, int cols, Sheet sheet = Sheet::CodePage437);
std::vector<TextRun> findText(const Harness& h, const std::string& word,
                              Sheet sheet = Sheet::CodePage437, Region region = Region());
std::vector<TextRun> readLines(const Harness& h, Region region = Region(),
                               Sheet sheet = Sheet::CodePage437);

// The operating system's app area: `cols` cells from cell (col, row).
TextRun readCells(const Screen& s, int col, int row, int cols);
TextRun readCells(const Harness& h, int col, int row, int cols);

// A text as the game's text drawers show it: ":" draws the at sign.
std::string asDrawn(std::string text);
// The text without its blanks at either end.
std::string trimmed(const std::string& text);

}  // namespace harness
