// The story's words as the script has them, and how to read them off the
// frame: the letters font centres each line of a text on x = 160 (a line of
// w cells starts w / 2 cells to the left) and draws only the bytes 61 to 126,
// so every other byte is an empty cell. The texts here are written out as
// the script reads, never taken from the game's tables.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "harness/ScreenReader.h"

namespace storywords {

// The scientists' speeches, unframed ("=" where the voices fall silent).
inline const std::vector<std::vector<std::string>> SPEECHES = {
    {"oh hello there=", "did you know=", "the worlds came undone=", "somebody stitched them back=",
     "there are four of us=", "anyway=", "see you soon="},
    {"you again=", "i am surprised=", "the ini held together=", "the pizza place is quiet now=",
     "two of us are left=", "anyway=", "see you soon="},
    {"you found me too=", "lets keep going=", "one more of us is waiting=",
     "far out where the warp hums=", "it is nearly over=", "anyway=", "see you soon="},
    {"so here we are=", "the last of the four=", "every world is mended=",
     "every terminal is quiet=", "now listen=", "go back to the pizza place",
     "someone waits for you there", "there is a song to hear", "and then it ends",
     "thank you for fixing it", "safest travels", "friend"},
};
inline const std::vector<std::string> POEM = {
    "round and warm",    "cut in eight",    "the oven hums", "the boxes wait",
    "who ate the slice", "that was for me", "not you not i", "?"};
// The telephone call, unframed (each line stands as six spaces, the text,
// "=" and six spaces).
inline const std::vector<std::string> CALL = {"hello is this you", "the scientists called",
                                              "they want to talk", "find them out there",
                                              "thanks bye"};
// The final speech: the sung sentence a word a line, then the credits.
inline const std::vector<std::string> WORD_LINES = {
    "       i       ",  "       will       ", "       eat       ", "       all       ",
    "       of       ", "       the       ",  "       pi       ",  "      zza       ",
};
inline const std::string CREDITS =
    "       quorls       "
    "#       twentytwentysix      "
    "##       game by       #       tomas wendle       "
    "###       special thanks       #       the night owls       "
    "###       enhanced editions       #       pell and ruske       ";

// A line framed as a speech's: six spaces either side.
inline std::string framed(const std::string& text) { return "      " + text + "      "; }

// A row of cells the letters font shows: its window origin and, cell by
// cell, the byte drawn or a space for an empty cell (":" draws the at sign).
struct Row {
    int x, y;
    std::string cells;
};

// The rows of `text` drawn centred on `cx` from `y`, a row a "#".
inline std::vector<Row> centredRows(const std::string& text, int cx, int y) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '#')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    std::vector<Row> rows;
    for (size_t k = 0; k < lines.size(); ++k) {
        std::string cells;
        for (char c : harness::asDrawn(lines[k])) {
            unsigned char b = (unsigned char)c;
            cells += b >= 61 && b <= 126 ? c : ' ';
        }
        // The last line's width counts a final "#" too.
        int width =
            (int)lines[k].size() + (k + 1 == lines.size() && !text.empty() && text.back() == '#');
        rows.push_back({cx - (width / 2) * 10, y + 10 * (int)k, cells});
    }
    return rows;
}

// What a typed line shows after `typed` characters: the rest as spaces.
inline std::string typedPart(const std::string& line, int typed) {
    std::string out = line;
    for (size_t j = (size_t)std::max(typed, 0); j < out.size(); ++j)
        if (out[j] != '#') out[j] = ' ';
    return out;
}

// The row as read from the frame, in the letters font.
inline harness::TextRun readRow(const harness::Screen& s, const Row& row) {
    return harness::readText(s, row.x, row.y, (int)row.cells.size(), harness::Sheet::Font);
}

// True when `read` shows the first characters of `want` and blanks after
// them (a line as it types); `shown` is how many cells of it stand. A cell
// off the frame, or over a backdrop of many colours, reads as nothing: that
// may stand where `want` has a space only.
inline bool typedPrefix(const std::string& read, const std::string& want, size_t* shown) {
    if (read.size() != want.size()) return false;
    size_t k = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        if (read[i] == harness::UNREAD && want[i] != ' ') return false;
        if (read[i] != ' ' && read[i] != harness::UNREAD) k = i + 1;
    }
    for (size_t i = 0; i < k; ++i)
        if (read[i] != want[i] && !(want[i] == ' ' && read[i] == harness::UNREAD)) return false;
    if (shown) *shown = k;
    return true;
}

// The words of a screen that other things cover now and then (a wall of
// tiles, a figure swinging over it): every cell of the expected rows is
// tallied over many frames, white ink on black only, and the words stand
// when every glyph was read as itself at least once and no cell ever read
// as another glyph.
class CellTally {
public:
    void add(const harness::Screen& s, const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            harness::TextRun run = readRow(s, row);
            for (size_t i = 0; i < run.cells.size(); ++i) {
                const harness::Cell& c = run.cells[i];
                if (!c.matched || c.blank || c.fg != 0xFFFFFFFFu || c.bg != 0xFF000000u) continue;
                seen[{row.x + 10 * (int)i, row.y}][c.ch] += 1;
            }
        }
    }
    // Empty when the rows stood as expected; else what went wrong.
    std::string verdict(const std::vector<Row>& rows) const {
        std::string problems;
        for (const Row& row : rows)
            for (size_t i = 0; i < row.cells.size(); ++i) {
                const char want = row.cells[i];
                auto found = seen.find({row.x + 10 * (int)i, row.y});
                std::string others;
                bool itself = false;
                if (found != seen.end())
                    for (const auto& [ch, n] : found->second) {
                        if (ch == want)
                            itself = true;
                        else
                            others += ch;
                    }
                if ((want != ' ' && !itself) || !others.empty())
                    problems += "row at y " + std::to_string(row.y) + " cell " + std::to_string(i) +
                                ": want '" + std::string(1, want) + "', read \"" + others + "\"" +
                                (itself ? " and itself" : "") + "\n";
            }
        return problems;
    }

private:
    std::map<std::pair<int, int>, std::map<char, int>> seen;
};

}  // namespace storywords
