// The large digits the jukebox and the sharing app show, written out here
// once as the player sees them: ten rows of ten cells a digit, the top row
// blank, the digit's own character where it has ink. Shared by the tests of
// both apps; a change to a digit's shape is a change to this table.
#pragma once

#include <string>

#include "harness/CellPicture.h"

namespace bigdigits {

// Rows 1 to 9 of each digit, '#' where the digit's character stands.
const char* const SHAPE[10][9] = {
    {"   ####   ", "  #   ##  ", "  #  # #  ", "  #  # #  ", "  # #  #  ", "  # #  #  ",
     "  # #  #  ", "  ##   #  ", "   ####   "},
    {"     #    ", "   ###    ", "     #    ", "     #    ", "     #    ", "     #    ",
     "     #    ", "     #    ", "  ######  "},
    {"   #####  ", "  #    #  ", "  #    #  ", "      ##  ", "    ##    ", "  ##      ",
     "  #       ", "  #       ", "  ######  "},
    {"  #####   ", "       #  ", "       #  ", "       #  ", "    ####  ", "       #  ",
     "       #  ", "       #  ", "  #####   "},
    {"      #   ", "  #   #   ", "  #   #   ", "  #   #   ", "  ######  ", "      #   ",
     "      #   ", "      #   ", "      #   "},
    {"  ######  ", "  #       ", "  #       ", "  #       ", "  #####   ", "       #  ",
     "       #  ", "      #   ", "  ####    "},
    {"   #####  ", "  #       ", "  #       ", "  #       ", "  #####   ", "  #    #  ",
     "  #    #  ", "  #    #  ", "  ######  "},
    {"  ######  ", "       #  ", "      #   ", "      #   ", "     #    ", "     #    ",
     "    #     ", "    #     ", "    #     "},
    {"   ####   ", "  #    #  ", "  #    #  ", "   ####   ", "  #    #  ", "  #    #  ",
     "  #    #  ", "  #    #  ", "   ####   "},
    {"  ######  ", "  #    #  ", "  #    #  ", "  #    #  ", "   #####  ", "       #  ",
     "       #  ", "       #  ", "   ####   "},
};

// Digit d with its block's top-left cell at (col, row): ten rows of ten
// cells on paper, the digit's character in ink.
inline void draw(cellpicture::Screen& screen, int col, int row, int d, uint32_t ink,
                 uint32_t paper) {
    screen.text(col, row, std::string(10, ' '), ink, paper);
    for (int k = 1; k <= 9; ++k) {
        std::string line = SHAPE[d][k - 1];
        for (char& c : line) c = c == '#' ? char('0' + d) : ' ';
        screen.text(col, row + k, line, ink, paper);
    }
}

}  // namespace bigdigits
