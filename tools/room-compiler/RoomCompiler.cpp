// Room compiler: our plain-text room source to the binary room file.
//
// A source holds, one directive a line ('#' starts a comment outside blocks):
//   room <index> <name>        once, first; the name must be the room's name
//   legend <char> <tile>       adds to or overrides the shared legend
//   map ... end                the screen: exactly 48 rows of 32 characters
//   apron <cx> <cy> ... end    cells beyond the screen edges, the block's top
//                              left at cell (cx, cy); rows of any length
//   object <name> <x> <y>      an object by its editor name, pixels
// In blocks '.' and ' ' leave a cell empty; every other character must be in
// the legend. Records: objects, screen tiles, apron tiles, end record.
// Depends on Orvex::Buffer, RoomNames and RoomObjectNames.
#include "RoomCompiler.h"

#include <cstdlib>
#include <sstream>

#include "ObjectKinds.h"
#include "Orvex-Buffer.h"
#include "RoomNames.h"
#include "RoomObjectNames.h"

namespace {

// Parses room text line by line and emits binary records in two phases. room_compile first gathers
// objects, screen tiles and apron tiles into separate lists while a Reporter collects messages,
// and touches the output buffer only when no message was added. Legend text passes through
// legendEntry both for the shared legend and for a room's own lines, so both obey the same rules.
// Within a source, order matters: the room line comes first, and a legend line serves only the
// blocks after it.
constexpr int kScreenColumns = 32;
constexpr int kScreenRows = 48;
// The tile grid: the screen and the eight screens around it.
constexpr int kGridMinX = -32, kGridMaxX = 63;
// Both bounds are inclusive: one screen to each side of cells 0 to 31 across and 0 to 47 down, so
// x runs from 0 - 32 to 31 + 32 and y from 0 - 48 to 47 + 48.
constexpr int kGridMinY = -48, kGridMaxY = 95;

// One record of the room file; tiles in cells, objects in pixels.
struct Record {
    unsigned short kind;
    short x, y;
};

// Collects a source's messages as "<origin>:<line>: <message>".
class Reporter {
public:
    Reporter(const std::string& origin, std::vector<std::string>& errors)
        : origin_(origin), errors_(errors), errorsAtStart_(errors.size()) {}

    void error(int line, const std::string& message) {
        errors_.push_back(origin_ + ":" + std::to_string(line) + ": " + message);
    }

    // Compares with the count at construction, so messages the caller already had in the shared
    // vector do not count as a failure of this source.
    bool failed() const { return errors_.size() != errorsAtStart_; }

private:
    std::string origin_;
    // A reference to the caller's vector, which must outlive the Reporter.
    std::vector<std::string>& errors_;
    size_t errorsAtStart_;
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // getline removes only the newline. With CRLF text the leftover '\r' would make a
        // 32-character map row count as 33 cells.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The words of a directive line, a '#' and what follows it left out.
std::vector<std::string> words(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line. The cut also falls inside a
    // word, so '#' can never be defined as a legend character.
    std::string code = line.substr(0, line.find('#'));
    std::istringstream in(code);
    std::vector<std::string> out;
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

bool parseInt(const std::string& word, long& value) {
    // Needed because strtol on an empty string stops at its terminator, which the test below would
    // accept as 0.
    if (word.empty()) return false;
    char* end = nullptr;
    value = strtol(word.c_str(), &end, 10);
    // The whole word must be consumed: "12x" stops at the 'x' and is refused, though value already
    // holds 12 by then.
    return *end == '\0';
}

bool parseShort(const std::string& word, short& value) {
    long v = 0;
    // The range is tested on the long before narrowing; otherwise 40000 would wrap to -25536
    // instead of being reported.
    if (!parseInt(word, v) || v < -32768 || v > 32767) return false;
    value = static_cast<short>(v);
    return true;
}

bool isEmptyCell(char c) { return c == '.' || c == ' '; }

// Checks and stores one entry whose character is at w[first]: first is 0 in a shared legend file
// and 1 after the word 'legend'. The legend changes only on success, and an entry for a character
// already present replaces it.
bool legendEntry(Reporter& c, int line, const std::vector<std::string>& w, size_t first,
                 RoomLegend& legend) {
    if (w.size() != first + 2 || w[first].size() != 1) {
        c.error(line, "a legend entry is '<char> <tile name>'");
        return false;
    }
    char ch = w[first][0];
    if (isEmptyCell(ch)) {
        c.error(line, "'.' and ' ' always mean an empty cell");
        return false;
    }
    unsigned short kind = room_tile_kind(w[first + 1]);
    if (kind == 0 || kind == TILE_EMPTY) {
        c.error(line, "unknown tile name '" + w[first + 1] + "'");
        return false;
    }
    legend[ch] = kind;
    return true;
}

}  // namespace

bool room_legend_parse(const std::string& text, const std::string& origin, RoomLegend& legend,
                       std::vector<std::string>& errors) {
    Reporter c(origin, errors);
    std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> w = words(lines[i]);
        // The result is ignored so that later lines are still checked; the Reporter remembers the
        // failure.
        if (!w.empty()) legendEntry(c, static_cast<int>(i + 1), w, 0, legend);
    }
    return !c.failed();
}

bool room_compile(const std::string& text, const std::string& origin, const RoomLegend& shared,
                  Orvex::Buffer* out, RoomSource& source, std::vector<std::string>& errors) {
    Reporter c(origin, errors);
    std::vector<std::string> lines = splitLines(text);
    // A copy, so a room's own entries never leak into the caller's shared legend.
    RoomLegend legend = shared;
    // Line numbers of this room's own entries. It tells a repeat within the room, which is an
    // error, from an override of the shared legend, which is allowed.
    std::map<char, int> ownLegendLine;
    std::vector<Record> objects, screenTiles, apronTiles;
    bool haveRoom = false, haveMap = false;

    // Looks in the legend as it stands at the time of the call, so a character defined further
    // down the source is still unknown here.
    auto cellKind = [&](int line, char ch, unsigned short& kind) {
        auto it = legend.find(ch);
        if (it == legend.end()) {
            c.error(line, std::string("character '") + ch + "' is not in the legend");
            return false;
        }
        kind = it->second;
        return true;
    };

    for (size_t i = 0; i < lines.size(); ++i) {
        int line = static_cast<int>(i + 1);
        std::vector<std::string> w = words(lines[i]);
        if (w.empty()) continue;
        const std::string& directive = w[0];

        // Checked for every directive until the room line has been accepted; anything else before
        // it ends the compile at once.
        if (!haveRoom && directive != "room") {
            c.error(line, "the source must begin with 'room <index> <name>'");
            return false;
        }
        if (directive == "room") {
            long index = 0;
            if (haveRoom) {
                c.error(line, "a second 'room' line");
            } else if (w.size() != 3 || !parseInt(w[1], index) || index < 0 ||
                       index >= static_cast<long>(QUORLS_ROOM_COUNT)) {
                c.error(line, "'room <index> <name>' with an index from 0 to " +
                                  std::to_string(QUORLS_ROOM_COUNT - 1));
                return false;
            } else if (w[2] != quorls_room_table_name(static_cast<unsigned>(index))) {
                c.error(line, "room " + w[1] + " is named '" +
                                  quorls_room_table_name(static_cast<unsigned>(index)) +
                                  "', not '" + w[2] + "'");
                return false;
            }
            haveRoom = true;
            source.index = static_cast<unsigned>(index);
            source.name = w[2];
        } else if (directive == "legend") {
            // 0 marks a missing or overlong character. It skips the duplicate test and leaves
            // legendEntry to report the malformed line.
            char ch = w.size() > 1 && w[1].size() == 1 ? w[1][0] : 0;
            if (ch && ownLegendLine.count(ch)) {
                c.error(line, std::string("'") + ch + "' is already in this room's legend (line " +
                                  std::to_string(ownLegendLine[ch]) + ")");
            } else if (legendEntry(c, line, w, 1, legend)) {
                ownLegendLine[ch] = line;
            }
        } else if (directive == "object") {
            Record o{};
            if (w.size() != 4) {
                c.error(line, "'object <name> <x> <y>'");
                continue;
            }
            o.kind = room_object_kind(w[1]);
            // This test is what turns an unknown name into an error; the object is then dropped
            // and reading goes on with the next line.
            if (!object_kind_built(o.kind)) {
                c.error(line, "no room object is named '" + w[1] + "'");
                continue;
            }
            if (!parseShort(w[2], o.x) || !parseShort(w[3], o.y)) {
                c.error(line, "object position must be whole pixels from -32768 to 32767");
                continue;
            }
            objects.push_back(o);
        } else if (directive == "map" || directive == "apron") {
            bool isMap = directive == "map";
            long cx = 0, cy = 0;
            // These header errors do not leave the branch: the block must still be consumed up to
            // its 'end', or its rows would be read as directives.
            if (isMap && haveMap) c.error(line, "a second 'map' block");
            if (isMap && w.size() != 1) c.error(line, "'map' takes nothing after it");
            if (!isMap && (w.size() != 3 || !parseInt(w[1], cx) || !parseInt(w[2], cy)))
                c.error(line, "'apron <cell x> <cell y>'");
            haveMap = haveMap || isMap;

            // Block rows run to the 'end' line, taken literally.
            size_t first = i + 1, last = first;
            // Compared through words(), so an indented 'end' or one followed by a comment also
            // closes the block. Other rows keep their raw text, where '#' is an ordinary cell.
            while (last < lines.size() && words(lines[last]) != std::vector<std::string>{"end"})
                ++last;
            if (last == lines.size()) {
                c.error(line, "'" + directive + "' block without 'end'");
                return false;
            }
            int rows = static_cast<int>(last - first);
            if (isMap && rows != kScreenRows)
                c.error(line, "the map has " + std::to_string(rows) + " rows, not " +
                                  std::to_string(kScreenRows));
            for (int r = 0; r < rows; ++r) {
                std::string row = lines[first + r];
                int rowLine = static_cast<int>(first + r + 1);
                if (isMap && static_cast<int>(row.size()) != kScreenColumns) {
                    c.error(rowLine, "a map row has " + std::to_string(row.size()) +
                                         " cells, not " + std::to_string(kScreenColumns));
                    continue;
                }
                for (int col = 0; col < static_cast<int>(row.size()); ++col) {
                    // Skipped before any position check, so an apron block may stretch across the
                    // screen as long as its cells there are empty.
                    if (isEmptyCell(row[col])) continue;
                    unsigned short kind = 0;
                    if (!cellKind(rowLine, row[col], kind)) continue;
                    // For a map cx and cy stay 0. For 'apron -2 0', column 1 lands on x = -1 and
                    // is accepted, while column 2 lands on x = 0, which on rows 0 to 47 is the
                    // screen and is refused.
                    long x = cx + col, y = cy + r;
                    if (!isMap) {
                        bool inGrid =
                            x >= kGridMinX && x <= kGridMaxX && y >= kGridMinY && y <= kGridMaxY;
                        bool onScreen = x >= 0 && x < kScreenColumns && y >= 0 && y < kScreenRows;
                        if (!inGrid || onScreen) {
                            c.error(rowLine,
                                    "apron cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                        (onScreen ? ") lies on the screen: draw it in the map"
                                                  : ") lies beyond the neighbouring screens"));
                            continue;
                        }
                    }
                    Record t{kind, static_cast<short>(x), static_cast<short>(y)};
                    (isMap ? screenTiles : apronTiles).push_back(t);
                }
            }
            // Moves to the 'end' line; the loop's own increment then steps past it, so a block's
            // 'end' never reaches the branch below.
            i = last;
        } else if (directive == "end") {
            c.error(line, "'end' without a block");
        } else {
            c.error(line, "unknown directive '" + directive + "'");
        }
    }

    if (!haveRoom)
        c.error(1, "the source must begin with 'room <index> <name>'");
    else if (!haveMap)
        c.error(1, "the room has no 'map' block");
    // The last exit before writing: one message from any line keeps every record out of the
    // buffer.
    if (c.failed()) return false;

    for (const std::vector<Record>* records : {&objects, &screenTiles, &apronTiles}) {
        for (const Record& r : *records) {
            out->writeuint16(r.kind);
            out->writeint16(r.x);
            out->writeint16(r.y);
        }
    }
    // The end record is a kind alone, with no coordinates after it.
    out->writeuint16(ROOM_END_KIND);
    return true;
}
