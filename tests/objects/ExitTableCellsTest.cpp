// Every cell of the four screen-edge exit tables, written out as the tables
// read (one row a room, one column a mode of travel), against what the exit
// check does for a player standing just beyond that edge: the next room and
// entry position it writes to Game, a rebuild of the room, a wrap of the
// player's coordinate, or a second colour screen. Rooms without a row and
// modes an edge does not test must do nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ExitTable.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "RoomNavigation.h"
#include "runtime/room_test_support.h"

namespace {

// Right edge (x > 320).
const char* const RIGHT_EDGE = R"(
| Room | "WALKING" | "MAGIC" | "FERRY" |
| 2 | x := 0 | restart (5) | — |
| 3 | 19 (4) | 19 (5) | 19 (6) |
| 4 | 3 (4) | 3 (5) | 3 (6) |
| 5 | 53 (4) | 53 (5) | 53 (6) |
| 6 | 7 (4) | 7 (5) | 7 (6) |
| 7 | 11 (4) | 11 (5) | 11 (6) |
| 8 | 9 (4) | 9 (5) | 9 (6); 9 (0) while a kind 45 exists |
| 9 | 10 (4) | 10 (5) | 10 (6); 10 (0) while a kind 45 exists |
| 10 | 12 (4) | 12 (5) | 12 (6); 12 (0) while a kind 45 exists |
| 11 | 13 (4) | 13 (5) | 13 (6) |
| 12 | 15 (4) | 15 (5) | 15 (6); 15 (0) while a kind 45 exists |
| 13 | 14 (4) | 14 (5) | 14 (6) |
| 14 | 60 (4) | 60 (5) | 60 (6) |
| 15 | 16 (4) | 16 (5) | 16 (6); 16 (0) while a kind 45 exists |
| 16 | 17 (4) | 17 (5) | 17 (6); 17 (0) while a kind 45 exists |
| 17 | 18 (4) | 18 (5) | new `obj_colorscreen2` at (0, 0) unless a kind 6 exists |
| 18 | — | — | — |
| 19 | 20 (4) | 20 (5) | 20 (6) |
| 20 | 22 (4) | 22 (5) | 22 (6) |
| 21 | x := 0 | restart (5) | restart (6) |
| 22 | 23 (4) | 23 (5) | 23 (6) |
| 23 | 62 (4) | 62 (5) | 62 (6) |
| 24 | 70 (4) | 70 (5) | 70 (6) |
| 25 | x := 0 | restart (5) | restart (6) |
| 26 | 27 (4) | 27 (5) | 27 (6) |
| 27 | 26 (4) | 26 (5) | 26 (6) |
| 28 | 32 (4) | 32 (5) | 32 (6) |
| 29 | x := 0 | restart (5) | restart (6) |
| 30 | 31 (4) | 31 (5) | 31 (6) |
| 31 | 34 (4) | 34 (5) | 34 (6) |
| 32 | 28 (4) | 28 (5) | 28 (6) |
| 33 | x := 0 | restart (5) | restart (6) |
| 34 | 30 (4) | 30 (5) | 30 (6) |
| 35 | x := 0 | restart (5) | restart (6) |
| 36 | 39 (4) | 39 (5) | 39 (6) |
| 37 | 38 (4) | 38 (5) | 38 (6) |
| 38 | 37 (4) | 37 (5) | 37 (6) |
| 39 | 36 (4) | 36 (5) | 36 (6) |
| 40 | 41 (4) | 41 (5) | 41 (6) |
| 41 | 61 (4) | 61 (5) | 61 (6) |
| 42 | x := 0 | restart (5) | — |
| 43 | 40 (4) | 40 (5) | 40 (6) |
| 44 | x := 0 | restart (5) | restart (6) |
| 45 | x := 0 | restart (5) | restart (6) |
| 46 | 8 (4) | 8 (5) | 8 (6) |
| 47 | 6 (4) | 6 (5) | 6 (6) |
| 48 | 5 (4) | 5 (5) | 5 (6) |
| 49 | 51 (4) | 51 (5) | 51 (6) |
| 50 | 52 (4) | 52 (5) | 52 (6) |
| 51 | 54 (4) | 54 (5) | 54 (6) |
| 52 | 55 (4) | 55 (5) | 55 (6) |
| 53 | 43 (4) | 43 (5) | 43 (6) |
| 54 | 56 (4) | 56 (5) | 56 (6) |
| 55 | 57 (4) | 57 (5) | 57 (6) |
| 56 | 24 (4) | 24 (5) | 24 (6) |
| 57 | 58 (4) | 58 (5) | 58 (6) |
| 58 | 59 (4) | 59 (5) | 59 (6) |
| 59 | 64 (4) | 64 (5) | 64 (6) |
| 60 | 65 (4) | 65 (5) | 65 (6) |
| 61 | 66 (4) | 66 (5) | 66 (6) |
| 62 | 67 (4) | 67 (5) | 67 (6) |
| 63 | 68 (4) | 68 (5) | 68 (6) |
| 64 | 69 (4) | 69 (5) | 69 (6) |
| 65 | 72 (4) | 72 (5) | 72 (6) |
| 66 | 72 (4) | 72 (5) | 72 (6) |
| 67 | 72 (4) | 72 (5) | 72 (6) |
| 68 | 72 (4) | 72 (5) | 72 (6) |
| 69 | 72 (4) | 72 (5) | 72 (6) |
| 70 | 63 (4) | 63 (5) | 63 (6) |
| 71 | x := 0 | restart (5) | restart (6) |
| 72 | x := 0 | restart (5) | restart (6) |
| 73 | x := 0 | restart (5) | restart (6) |
| 74 | x := 0 | restart (5) | restart (6) |
| 75 | x := 0 | — | — |
| 76 | x := 0 | — | — |
| 77 | x := 0 | — | — |
)";

// Left edge (x < 0).
const char* const LEFT_EDGE = R"(
| Room | "WALKING" | "MAGIC" |
| 2 | x := 320 | restart (5) |
| 3 | 4 (4) | 4 (5) |
| 4 | 72 (4) | 72 (5) |
| 5 | 48 (4) | 48 (5) |
| 6 | 47 (4) | 47 (5) |
| 7 | 6 (4) | 6 (5) |
| 8 | 46 (4) | 46 (5) |
| 9 | 8 (4) | 8 (5) |
| 10 | 9 (4) | 9 (5) |
| 11 | 7 (4) | 7 (5) |
| 12 | 10 (4) | 10 (5) |
| 13 | 11 (4) | 11 (5) |
| 14 | 13 (4) | 13 (5) |
| 15 | 12 (4) | 12 (5) |
| 16 | 15 (4) | 15 (5) |
| 17 | 16 (4) | 16 (5) |
| 18 | x := 320 | restart (5) |
| 19 | 3 (4) | 3 (5) |
| 20 | 19 (4) | 19 (5) |
| 21 | x := 320 | restart (5) |
| 22 | 20 (4) | 20 (5) |
| 23 | 22 (4) | 22 (5) |
| 24 | 56 (4) | 56 (5) |
| 25 | x := 320 | restart (5) |
| 26 | 27 (4) | 27 (5) |
| 27 | 26 (4) | 26 (5) |
| 28 | 32 (4) | 32 (5) |
| 29 | x := 320 | restart (5) |
| 30 | 34 (4) | 34 (5) |
| 31 | 30 (4) | 30 (5) |
| 32 | 28 (4) | 28 (5) |
| 33 | x := 320 | restart (5) |
| 34 | 31 (4) | 31 (5) |
| 35 | x := 320 | restart (5) |
| 36 | 39 (4) | 39 (5) |
| 37 | 38 (4) | 38 (5) |
| 38 | 37 (4) | 37 (5) |
| 39 | 36 (4) | 36 (5) |
| 40 | 43 (4) | 43 (5) |
| 41 | 40 (4) | 40 (5) |
| 42 | x := 320 | restart (5) |
| 43 | 53 (4) | 53 (5) |
| 44 | x := 320 | restart (5) |
| 45 | x := 320 | restart (5) |
| 46 | 18 (4) | 18 (5) |
| 47 | 72 (4) | 72 (5) |
| 48 | 72 (4) | 72 (5) |
| 49 | 72 (4) | 72 (5) |
| 50 | 72 (4) | 72 (5) |
| 51 | 49 (4) | 49 (5) |
| 52 | 50 (4) | 50 (5) |
| 53 | 5 (4) | 5 (5) |
| 54 | 51 (4) | 51 (5) |
| 55 | 52 (4) | 52 (5) |
| 56 | 54 (4) | 54 (5) |
| 57 | 55 (4) | 55 (5) |
| 58 | 57 (4) | 57 (5) |
| 59 | 58 (4) | 58 (5) |
| 60 | 14 (4) | 14 (5) |
| 61 | 41 (4) | 41 (5) |
| 62 | 23 (4) | 23 (5) |
| 63 | 70 (4) | 70 (5) |
| 64 | 59 (4) | 59 (5) |
| 65 | 60 (4) | 60 (5) |
| 66 | 61 (4) | 61 (5) |
| 67 | 62 (4) | 62 (5) |
| 68 | 63 (4) | 63 (5) |
| 69 | 64 (4) | 64 (5) |
| 70 | 24 (4) | 24 (5) |
| 71 | x := 320 | restart (5) |
| 72 | x := 320 | restart (5) |
| 73 | x := 320 | restart (5) |
| 74 | x := 320 | restart (5) |
| 75 | x := 320 | — |
| 76 | x := 320 | — |
| 77 | x := 320 | — |
)";

// Top edge (y < 0).
const char* const TOP_EDGE = R"(
| Room | "WALKING" | "MAGIC" | "HOOKSHOT" |
| 2 | restart (4) | restart (5) | restart (6) |
| 3 | 5 (4) | 5 (5) | 5 (6) |
| 4 | 48 (4) | 48 (5) | 48 (6) |
| 5 | 6 (4) | 6 (5) | 6 (6) |
| 6 | 8 (4) | 8 (5) | 8 (6) |
| 7 | 9 (4) | 9 (5) | 9 (6) |
| 8 | 73 (4) | 73 (5) | 73 (6) |
| 9 | 73 (4) | 73 (5) | 73 (6) |
| 10 | 73 (4) | 73 (5) | 73 (6) |
| 11 | 10 (4) | 10 (5) | 10 (6) |
| 12 | 73 (4) | 73 (5) | 73 (6) |
| 13 | 12 (4) | 12 (5) | 12 (6) |
| 14 | 15 (4) | 15 (5) | 15 (6) |
| 15 | 73 (4) | 73 (5) | 73 (6) |
| 16 | 73 (4) | 73 (5) | 73 (6) |
| 17 | 73 (4) | 73 (5) | 73 (6) |
| 18 | 72 (4) | 72 (5) | 72 (6) |
| 19 | 53 (4) | 53 (5) | 53 (6) |
| 20 | 43 (4) | 43 (5) | 43 (6) |
| 21 | restart (4) | restart (5) | restart (6) |
| 22 | 40 (4) | 40 (5) | 40 (6) |
| 23 | 41 (4) | 41 (5) | 41 (6) |
| 24 | 22 (4) | 22 (5) | 22 (6) |
| 25 | restart (4) | restart (5) | restart (6) |
| 26 | restart (4) | restart (5) | restart (6) |
| 27 | restart (4) | restart (5) | restart (6) |
| 28 | 34 (4) | 34 (5) | 34 (6) |
| 29 | restart (4) | restart (5) | restart (6) |
| 30 | restart (4) | restart (5) | restart (6) |
| 31 | 39 (4) | 39 (5) | 39 (6) |
| 32 | 31 (4) | 31 (5) | 31 (6) |
| 33 | restart (4) | restart (5) | restart (6) |
| 34 | 36 (4) | 36 (5) | 36 (6) |
| 35 | restart (4) | restart (5) | restart (6) |
| 36 | 28 (4) | 28 (5) | 28 (6) |
| 37 | restart (4) | restart (5) | restart (6) |
| 38 | restart (4) | restart (5) | restart (6) |
| 39 | 32 (4) | 32 (5) | 32 (6) |
| 40 | 13 (4) | 13 (5) | 13 (6) |
| 41 | 14 (4) | 14 (5) | 14 (6) |
| 42 | 71 (4) | 71 (5) | 71 (6) |
| 43 | 11 (4) | 11 (5) | 11 (6) |
| 44 | restart (4) | restart (5) | restart (6) |
| 45 | restart (4) | restart (5) | restart (6) |
| 46 | 73 (4) | 73 (5) | 73 (6) |
| 47 | 46 (4) | 46 (5) | 46 (6) |
| 48 | 47 (4) | 47 (5) | 47 (6) |
| 49 | 48 (4) | 48 (5) | 48 (6) |
| 50 | 49 (4) | 49 (5) | 49 (6) |
| 51 | 3 (4) | 3 (5) | 3 (6) |
| 52 | 51 (4) | 51 (5) | 51 (6) |
| 53 | 7 (4) | 7 (5) | 7 (6) |
| 54 | 19 (4) | 19 (5) | 19 (6) |
| 55 | 54 (4) | 54 (5) | 54 (6) |
| 56 | 20 (4) | 20 (5) | 20 (6) |
| 57 | 56 (4) | 56 (5) | 56 (6) |
| 58 | 24 (4) | 24 (5) | 24 (6) |
| 59 | 70 (4) | 70 (5) | 70 (6) |
| 60 | 16 (4) | 16 (5) | 16 (6) |
| 61 | 60 (4) | 60 (5) | 60 (6) |
| 62 | 61 (4) | 61 (5) | 61 (6) |
| 63 | 62 (4) | 62 (5) | 62 (6) |
| 64 | 63 (4) | 63 (5) | 63 (6) |
| 65 | 17 (4) | 17 (5) | 17 (6) |
| 66 | 65 (4) | 65 (5) | 65 (6) |
| 67 | 66 (4) | 66 (5) | 66 (6) |
| 68 | 67 (4) | 67 (5) | 67 (6) |
| 69 | 68 (4) | 68 (5) | 68 (6) |
| 70 | 23 (4) | 23 (5) | 23 (6) |
| 71 | restart (4) | restart (5) | restart (6) |
| 72 | restart (4) | restart (5) | restart (6) |
| 73 | restart (4) | restart (5) | restart (6) |
| 74 | restart (4) | restart (5) | restart (6) |
)";

// Bottom edge (y > 480).
const char* const BOTTOM_EDGE = R"(
| Room | "WALKING" | "FERRY" |
| 2 | y := 0 | restart (6) |
| 3 | 51 (4) | 51 (6) |
| 4 | 49 (4) | 49 (6) |
| 5 | 3 (4) | 3 (6) |
| 6 | 5 (4) | 5 (6) |
| 7 | 53 (4) | 53 (6) |
| 8 | 6 (4) | 6 (6) |
| 9 | 7 (4) | 7 (6) |
| 10 | 11 (4) | 11 (6) |
| 11 | 43 (4) | 43 (6) |
| 12 | 13 (4) | 13 (6) |
| 13 | 40 (4) | 40 (6) |
| 14 | 41 (4) | 41 (6) |
| 15 | 14 (4) | 14 (6) |
| 16 | 60 (4) | 60 (6) |
| 17 | 65 (4) | 65 (6) |
| 18 | 72 (4) | 72 (6) |
| 19 | 54 (4) | 54 (6) |
| 20 | 56 (4) | 56 (6) |
| 21 | restart (4) | restart (6) |
| 22 | 24 (4) | 24 (6) |
| 23 | 70 (4) | 70 (6) |
| 24 | 58 (4) | 58 (6) |
| 25 | y := 0 | restart (6) |
| 26 | y := 0 | restart (6) |
| 27 | y := 0 | restart (6) |
| 28 | 36 (4) | 36 (6) |
| 29 | y := 0 | restart (6) |
| 30 | y := 0 | restart (6) |
| 31 | 32 (4) | 32 (6) |
| 32 | 39 (4) | 39 (6) |
| 33 | y := 0 | restart (6) |
| 34 | 28 (4) | 28 (6) |
| 35 | y := 0 | restart (6) |
| 36 | 34 (4) | 34 (6) |
| 37 | y := 0 | restart (6) |
| 38 | y := 0 | restart (6) |
| 39 | 31 (4) | 31 (6) |
| 40 | 22 (4) | 22 (6) |
| 41 | 23 (4) | 23 (6) |
| 42 | 71 (4) | 71 (6) |
| 43 | 20 (4) | 20 (6) |
| 44 | y := 0 | restart (6) |
| 45 | y := 0 | restart (6) |
| 46 | 47 (4) | 47 (6) |
| 47 | 48 (4) | 48 (6) |
| 48 | 4 (4) | 4 (6) |
| 49 | 50 (4) | 50 (6) |
| 50 | 73 (4) | 73 (6) |
| 51 | 52 (4) | 52 (6) |
| 52 | 73 (4) | 73 (6) |
| 53 | 19 (4) | 19 (6) |
| 54 | 55 (4) | 55 (6) |
| 55 | 73 (4) | 73 (6) |
| 56 | 57 (4) | 57 (6) |
| 57 | 73 (4) | 73 (6) |
| 58 | 73 (4) | 73 (6) |
| 59 | 73 (4) | 73 (6) |
| 60 | 61 (4) | 61 (6) |
| 61 | 62 (4) | 62 (6) |
| 62 | 63 (4) | 63 (6) |
| 63 | 64 (4) | 64 (6) |
| 64 | 73 (4) | 73 (6) |
| 65 | 66 (4) | 66 (6) |
| 66 | 67 (4) | 67 (6) |
| 67 | 68 (4) | 68 (6) |
| 68 | 69 (4) | 69 (6) |
| 69 | 73 (4) | 73 (6) |
| 70 | 59 (4) | 59 (6) |
| 71 | y := 0 | restart (6) |
| 72 | y := 0 | restart (6) |
| 73 | y := 0 | restart (6) |
| 74 | y := 0 | restart (6) |
| 75 | y := 0 | — |
| 76 | y := 0 | — |
| 77 | y := 0 | — |
)";

// The object kinds two cells ask about: the shiny boat and the second colour
// screen.
constexpr unsigned short SHINY_BOAT = 45, COLOUR_SCREEN = 6;
// The 0 stands for a room alone: cross places an extra object just when this value is nonzero. The
// test loop therefore visits a table cell three times, once bare, once with kind 45 and once with
// kind 6.
const unsigned short PRESENCES[] = {0, SHINY_BOAT, COLOUR_SCREEN};

// What a cell asks for.
struct Cell {
    // Nothing comes first and is the default, so a Cell built without a parse already means the
    // dash. BoatGoto is a Goto whose entry position depends on whether a kind 45 is in the room.
    enum Kind { Nothing, Goto, Restart, SetX, SetY, BoatGoto, ColourScreen } kind = Nothing;
    int room = 0;   // Goto, BoatGoto
    int value = 0;  // the entry position, or the coordinate
};

// Parsing starts at offset `at` and stops at the first character that is not a digit, so trailing
// text does no harm: for "19 (4)", offset 0 gives 19 and offset 4 gives 4. The offset must not
// pass the end of the text, and text with no number there yields 0.
int number(const std::string& text, size_t at) { return std::atoi(text.c_str() + at); }

// Strips spaces alone, not tabs. For " 19 (4)" the first kept index is 1 and the last is 6, which
// gives a length of 6. Text that is empty or all spaces has no first index, so that case is
// answered with "" before substr could throw on it.
std::string trimmed(const std::string& text) {
    const size_t from = text.find_first_not_of(' ');
    const size_t to = text.find_last_not_of(' ');
    return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

// One cell's text: "19 (4)", "restart (5)", "x := 0", "y := 0", "—", "9 (6); 9 (0) while a
// kind 45 exists", "new `obj_colorscreen2` at (0, 0) unless a kind 6 exists".
Cell readCell(const std::string& text) {
    // The known forms are told apart by how they begin, with rfind(..., 0) == 0 as the prefix
    // test. Whatever matches none of them falls to the last branch, which expects a leading digit,
    // so a new wording needs its own branch ahead of that one.
    Cell c;
    if (text == "—") return c;
    // This is compared by its whole wording, not just by "new", so a change to the object name or
    // the position in the table no longer matches and fails the digit check below.
    if (text.rfind("new `obj_colorscreen2` at (0, 0) unless a kind 6 exists", 0) == 0) {
        c.kind = Cell::ColourScreen;
    } else if (text.rfind("restart (", 0) == 0) {
        c.kind = Cell::Restart;
        // "restart (" is nine characters long, so index 9 is the first digit of the entry
        // position. The room field stays 0 and expected does not read it for a restart.
        c.value = number(text, 9);
    } else if (text.rfind("x := ", 0) == 0 || text.rfind("y := ", 0) == 0) {
        c.kind = text[0] == 'x' ? Cell::SetX : Cell::SetY;
        // Both prefixes are five characters long, so "x := 320" yields 320 from index 5. The first
        // letter alone decides which coordinate is meant.
        c.value = number(text, 5);
    } else {
        // This expectation does not stop the parse. A malformed cell fails the test with its text
        // shown, and reading then goes on with whatever number atoi makes of it.
        EXPECT_TRUE(!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])))
            << "a cell of no known form: " << text;
        // The boat wording sits at the end of the cell, so it is searched for anywhere in the text
        // and not as a prefix.
        c.kind = text.find("while a kind 45 exists") != std::string::npos ? Cell::BoatGoto
                                                                         : Cell::Goto;
        c.room = number(text, 0);
        // The first parenthesis holds the entry position used without a boat: "9 (6); 9 (0) while
        // a kind 45 exists" gives room 9 and value 6.
        c.value = number(text, text.find('(') + 1);
        // The boat's other arrival is read from the text, not assumed.
        if (c.kind == Cell::BoatGoto) {
            // In "9 (6); 9 (0) while a kind 45 exists" the separator is at index 5, so the second
            // room is read from index 7 and the next parenthesis after the separator holds the 0.
            // Both arrivals must name the same room, because the Cell keeps one room number.
            const size_t second = text.find("; ");
            EXPECT_EQ(number(text, second + 2), c.room) << text;
            // The alternative entry position is not stored in the Cell. This check is what lets
            // expected write a plain 0 for a room with a boat.
            EXPECT_EQ(number(text, text.find('(', second) + 1), 0) << text;
        }
    }
    return c;
}

// One table after parsing, together with the place to stand for trying it. The cells of a row lie
// in the order of `modes`, so index m in a row belongs to modes[m], and the test looks a cell up
// by that shared index.
struct Edge {
    const char* name;
    const char* table;
    float x, y;            // where the player stands: just beyond the edge
    int crossX, crossY;    // the crossing point it stores, truncated toward zero
    std::vector<std::string> modes;
    // Pairs of room number and cells, in the order the table lists them. A room missing from the
    // table has no entry here, which the test turns into a null cell.
    std::vector<std::pair<int, std::vector<Cell>>> rows;
};

// Splits the table line by line. The header has to come before the rows, since the column count of
// a row is checked against the modes read from it. The modes and rows start empty and are filled
// as the lines are read.
Edge readEdge(const char* name, const char* table, float x, float y, int crossX, int crossY) {
    Edge edge{name, table, x, y, crossX, crossY, {}, {}};
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        // The raw string opens with a line break, so its first line is empty and has no columns to
        // read.
        if (line.empty()) continue;
        std::vector<std::string> columns;
        // Starts after the leading bar and cuts at the next " |". For "| 2 | x := 0 |" the first
        // cut is at index 3, giving "2", and reading resumes at index 5. A line must end right at
        // its closing bar: that puts `at` on line.size(), which ends the loop.
        for (size_t at = 1; at < line.size();) {
            const size_t bar = line.find(" |", at);
            columns.push_back(trimmed(line.substr(at, bar - at)));
            at = bar + 2;
        }
        if (columns[0] == "Room") {
            // The header cells are quoted, so one character is dropped at either end: "WALKING"
            // with its quotes is nine characters and keeps the seven between them. The names must
            // then equal the strings in ALL_MODES, or the lookup finds no cell.
            for (size_t m = 1; m < columns.size(); ++m)
                edge.modes.push_back(columns[m].substr(1, columns[m].size() - 2));
            continue;
        }
        std::vector<Cell> cells;
        for (size_t m = 1; m < columns.size(); ++m) cells.push_back(readCell(columns[m]));
        // A row with a column too few would let the lookup by mode index run past its cells, and
        // one too many would hide a cell that is not tried.
        EXPECT_EQ(cells.size(), edge.modes.size()) << name << " row " << line;
        edge.rows.push_back({number(columns[0], 0), cells});
    }
    return edge;
}

// One coordinate lies beyond its edge and the other well inside the screen, so a single edge is
// crossed at a time. The fractions make the rounding visible: 240.75 must be stored as 240, where
// rounding would give 241, and -0.5 as 0, where rounding down would give -1. The order right,
// left, top, bottom must match the shapes in the first test, which are paired by index.
std::vector<Edge> edges() {
    return {readEdge("right", RIGHT_EDGE, 320.5f, 240.75f, 320, 240),
            readEdge("left", LEFT_EDGE, -0.5f, 240.75f, 0, 240),
            readEdge("top", TOP_EDGE, 160.75f, -0.5f, 160, 0),
            readEdge("bottom", BOTTOM_EDGE, 160.75f, 480.5f, 160, 480)};
}

// The union of the modes in the four headers. Running the full list against each edge also tries
// the modes an edge lacks, such as HOOKSHOT on the right edge, where nothing may change.
const char* const ALL_MODES[] = {"WALKING", "MAGIC", "FERRY", "HOOKSHOT"};

// What the check left behind, in one comparable line.
struct Outcome {
    // cross and expected both fill this struct by position, so reordering the fields means
    // changing both. `restarts` counts calls of the room change hook, and `colourScreens` counts
    // the kind 6 objects in the scene, including one placed beforehand.
    int nextRoom, entry, restarts, colourScreens;
    float x, y;
    // Comparing one string means a mismatch in a single field still prints the whole state on both
    // sides. The stream's default six significant digits are enough for the positions used here,
    // such as 320.5 and 240.75.
    std::string text() const {
        std::ostringstream s;
        s << "next room " << nextRoom << ", entry " << entry << ", restarts " << restarts
          << ", colour screens " << colourScreens << ", player at " << x << "," << y;
        return s.str();
    }
};

// Game's fields before the check, so that an untouched one shows.
constexpr int UNTOUCHED_ROOM = -7, UNTOUCHED_ENTRY = -8;

// Lives outside cross because the hook is a plain function with no state of its own. It outlasts a
// crossing, so cross sets it back to 0 before the check runs.
int restartsAsked = 0;
// The argument is ignored, so whatever it holds, a call counts as one restart. Nothing is really
// rebuilt; the request is just recorded.
void countChange(unsigned) { ++restartsAsked; }

// A room of its own for one crossing: the player beyond the edge, and a
// shiny boat or a colour screen there when `present` names its kind.
Outcome cross(const Edge& edge, int roomNumber, const std::string& mode, unsigned short present,
              std::string* printed) {
    // Built anew for each call, so objects made by one crossing, such as a colour screen, cannot
    // be counted in the next. The controller, scene and player read below belong to this fixture.
    roomtest::RoomFixture f;
    auto* program = dynamic_cast<QUORLSSSprogram*>(ORVEXFRAMEWORK_GETPROGRAM());
    __quorlsprogram = program;
    // The room number is set here and again in `room` below, so the check meets the same number
    // whichever of the two it reads.
    program->currentRoom = static_cast<unsigned>(roomNumber);
    // The second hook reads currentRoom at the moment it is called, through the global pointer, so
    // that pointer has to stay set for as long as the hook is installed.
    setRoomChange(&countChange, [] { return __quorlsprogram->currentRoom; });
    restartsAsked = 0;
    // Kind 0 means that no extra object is wanted, so the scene then holds just what the fixture
    // brings and the player.
    if (present) f.add("present", 0, present);
    Entity* player = f.add("player", 0, 1);
    player->x = edge.x;
    player->y = edge.y;
    room = roomNumber;
    // The travel mode and the warping flag outlive the fixture, so they are set for each crossing
    // and not inherited from the one before.
    _GLOBAL_MODEOFTRAVEL = mode;
    _GLOBAL_WARPING = false;
    // The negative markers cannot be mistaken for a table value, as no cell holds a negative
    // number. They also differ from each other, so a value landing in the wrong field shows.
    f.controller.nextRoom = UNTOUCHED_ROOM;
    f.controller.entryPosition = UNTOUCHED_ENTRY;
    ::testing::internal::CaptureStdout();
    // The capture wraps just this call, so `printed` holds the output of the check and none from
    // setting up the room.
    VornsCrazyOutsideOfRoomCode(player);
    *printed = ::testing::internal::GetCapturedStdout();
    // Taken while the fixture is alive and before the hooks are removed. The player's position is
    // read back from the object because a wrap changes it in place.
    Outcome o{f.controller.nextRoom, f.controller.entryPosition, restartsAsked,
              f.scene->instance_number(COLOUR_SCREEN), player->x, player->y};
    // The hooks go first and the program pointer after them, since the second hook dereferences
    // that pointer and would read through null if called in between.
    setRoomChange(nullptr, nullptr);
    __quorlsprogram = nullptr;
    return o;
}

// Starts from the state in which the check did nothing and changes just what the cell asks for, so
// an unwanted side effect shows up as well as a missing one. A null cell means the edge has no row
// for the room or does not test the mode.
Outcome expected(const Edge& edge, const Cell* cell, unsigned short present) {
    // A colour screen placed by the test is already in the scene, so the untouched count is 1 in
    // that case and 0 otherwise.
    Outcome o{UNTOUCHED_ROOM, UNTOUCHED_ENTRY, 0, present == COLOUR_SCREEN ? 1 : 0, edge.x, edge.y};
    if (!cell) return o;
    switch (cell->kind) {
        case Cell::Nothing: break;
        case Cell::Goto:
            // The player's coordinates are left alone here: for "19 (4)" on the right edge the
            // outcome is room 19, entry 4, and the player still at 320.5, 240.75.
            o.nextRoom = cell->room;
            o.entry = cell->value;
            break;
        case Cell::BoatGoto:
            o.nextRoom = cell->room;
            // For "9 (6); 9 (0)" the entry is 0 with a kind 45 present, and 6 both in a bare room
            // and beside a colour screen.
            o.entry = present == SHINY_BOAT ? 0 : cell->value;
            break;
        case Cell::Restart:
            // A restart asks for the room change once and writes the entry position, but leaves
            // the next room alone: "restart (5)" expects next room -7, entry 5 and one restart.
            o.restarts = 1;
            o.entry = cell->value;
            break;
        // A wrap moves one coordinate and writes neither room nor entry. On the right edge in room
        // 2, walking takes x from 320.5 to 0 while y stays 240.75 and the entry stays -8.
        case Cell::SetX: o.x = float(cell->value); break;
        case Cell::SetY: o.y = float(cell->value); break;
        // The count is 1 whether the check made the screen or found one already there. A second
        // screen beside the first would give 2 and fail.
        case Cell::ColourScreen: o.colourScreens = 1; break;
    }
    return o;
}

}  // namespace

// Guards the parser and the tables themselves: a row lost in reading would otherwise turn into a
// room where nothing is expected, and the failure would point at the wrong place.
TEST(ExitTableCells, TheTablesHaveTheirRowsAndColumns) {
    const struct {
        const char* name;
        // Paired by index with what edges() returns, so a further edge needs an entry here too.
        // Rows run from room 2 to 77, which makes 76, except at the top edge, where they stop at
        // 74 and make 73.
        size_t rows, modes;
    } shapes[] = {{"right", 76, 3}, {"left", 76, 2}, {"top", 73, 3}, {"bottom", 76, 2}};
    const std::vector<Edge> all = edges();
    size_t cells = 0;
    for (size_t e = 0; e < all.size(); ++e) {
        EXPECT_EQ(all[e].rows.size(), shapes[e].rows) << shapes[e].name;
        EXPECT_EQ(all[e].modes.size(), shapes[e].modes) << shapes[e].name;
        // Requiring row i to be room i + 2 rules out gaps, duplicates and rows out of order in one
        // check.
        for (size_t i = 0; i < all[e].rows.size(); ++i)
            EXPECT_EQ(all[e].rows[i].first, int(i) + 2) << shapes[e].name;
        cells += all[e].rows.size() * all[e].modes.size();
    }
    // 76 * 3 + 76 * 2 + 73 * 3 + 76 * 2 = 228 + 152 + 219 + 152 = 751, with the dashes counted as
    // cells.
    EXPECT_EQ(cells, 751u);
}

// Every room 0 to 78 in every mode, in a room alone, with a shiny boat and
// with a colour screen in it: the cell of the table, or nothing where the
// edge has no row or does not test the mode. Each crossing also stores the
// crossing point, truncated toward zero, and the top edge prints its line
// with the entry position as it then stands.
TEST(ExitTableCells, EveryCellActsAsWritten) {
    int checked = 0;
    for (const Edge& edge : edges()) {
        // Rooms 0, 1 and 78 lie outside the tables, and 75 to 77 have no row at the top edge. For
        // those `row` stays null and the check must leave everything as it was.
        for (int roomNumber = 0; roomNumber <= 78; ++roomNumber) {
            const std::vector<Cell>* row = nullptr;
            for (const auto& r : edge.rows)
                if (r.first == roomNumber) row = &r.second;
            for (const char* mode : ALL_MODES) {
                // Stays null when the room has no row or the mode has no column. A dash is
                // different: it gives a real Cell of kind Nothing, which expects the same outcome
                // but is counted in `checked`.
                const Cell* cell = nullptr;
                for (size_t m = 0; row && m < edge.modes.size(); ++m)
                    if (edge.modes[m] == mode) cell = &(*row)[m];
                for (unsigned short present : PRESENCES) {
                    // The checks below run thousands of times from the same lines, so a failure
                    // needs the edge, room, mode and extra object to be identifiable.
                    SCOPED_TRACE(std::string(edge.name) + " edge, room " +
                                 std::to_string(roomNumber) + ", " + mode +
                                 (present ? ", kind " + std::to_string(present) + " present"
                                          : ""));
                    // Reset before each crossing, because neighbouring crossings of an edge store
                    // the same point. Without this, a check that stored nothing would pass on the
                    // values left by the one before.
                    _GLOBAL_x = _GLOBAL_y = -99;
                    std::string printed;
                    const Outcome got = cross(edge, roomNumber, mode, present, &printed);
                    const Outcome want = expected(edge, cell, present);
                    EXPECT_EQ(got.text(), want.text());
                    // Checked even where the cell is null, since the crossing point is stored
                    // whether or not the table has an answer.
                    EXPECT_EQ(_GLOBAL_x, edge.crossX);
                    EXPECT_EQ(_GLOBAL_y, edge.crossY);
                    if (std::string(edge.name) == "top") {
                        // Uses the expected entry position, so where nothing is written the line
                        // must show the marker -8, and where a cell such as "5 (4)" applies it
                        // must show 4.
                        const std::string line = "End of going up.\n\t_POSITION = " +
                                                 std::to_string(want.entry) +
                                                 "\n\t_MODEOFTRAVEL = " + mode + "\n";
                        // Compares just the tail of the output, so text printed earlier in the
                        // call is ignored. Taking the smaller size keeps the subtraction from
                        // wrapping below zero: output shorter than the line is compared whole and
                        // fails normally.
                        EXPECT_EQ(printed.substr(printed.size() - std::min(printed.size(),
                                                                           line.size())),
                                  line);
                    }
                    // Adds 1 when a table cell was behind this crossing and 0 when nothing was
                    // expected for lack of one.
                    checked += cell != nullptr;
                }
            }
        }
    }
    // Three crossings for each of the 751 cells make 2253, out of 4 * 79 * 4 * 3 = 3792 run in
    // total. A mode name that matched no column would leave its cells untried, and this count
    // would fall short.
    EXPECT_EQ(checked, 751 * 3);
}
