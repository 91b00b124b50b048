// Large digits. See VANTU_BigNumber.h.
#include "VANTU_BigNumber.h"

#include <string>

#include "VANTU_API.h"

namespace {

// Rows 1 to 9 of each digit; '#' marks where the digit's character goes.
const char* const DIGIT_ROWS[10][9] = {
    // clang-format off
    {"   ####   ", "  #   ##  ", "  #  # #  ", "  #  # #  ", "  # #  #  ", "  # #  #  ", "  # #  #  ", "  ##   #  ", "   ####   "},
    {"     #    ", "   ###    ", "     #    ", "     #    ", "     #    ", "     #    ", "     #    ", "     #    ", "  ######  "},
    {"   #####  ", "  #    #  ", "  #    #  ", "      ##  ", "    ##    ", "  ##      ", "  #       ", "  #       ", "  ######  "},
    {"  #####   ", "       #  ", "       #  ", "       #  ", "    ####  ", "       #  ", "       #  ", "       #  ", "  #####   "},
    {"      #   ", "  #   #   ", "  #   #   ", "  #   #   ", "  ######  ", "      #   ", "      #   ", "      #   ", "      #   "},
    {"  ######  ", "  #       ", "  #       ", "  #       ", "  #####   ", "       #  ", "       #  ", "      #   ", "  ####    "},
    {"   #####  ", "  #       ", "  #       ", "  #       ", "  #####   ", "  #    #  ", "  #    #  ", "  #    #  ", "  ######  "},
    {"  ######  ", "       #  ", "      #   ", "      #   ", "     #    ", "     #    ", "    #     ", "    #     ", "    #     "},
    {"   ####   ", "  #    #  ", "  #    #  ", "   ####   ", "  #    #  ", "  #    #  ", "  #    #  ", "  #    #  ", "   ####   "},
    {"  ######  ", "  #    #  ", "  #    #  ", "  #    #  ", "   #####  ", "       #  ", "       #  ", "       #  ", "   ####   "},
    // clang-format on
};

}  // namespace

// Builds the digit from ten _TEXT calls, one blank row and nine pattern rows, so it appears in the
// shell's current text and background colours. Each row is a full ten cells wide and brings its
// own background strip, so a new digit drawn at the same place covers the old one completely.
void drawbignumber(int column, int row, int digit) {
    if (digit < 0 || digit > 9) return;
    // Row 0 is not in the table, which holds only rows 1 to 9.
    _TEXT(column, row, std::string(10, ' '));
    for (int k = 1; k <= 9; ++k) {
        // A copy, because the table is constant and the marks are replaced in place.
        std::string text = DIGIT_ROWS[digit][k - 1];
        // For digit 7 the first pattern row becomes two spaces, six 7s and two spaces.
        for (char& c : text)
            if (c == '#') c = (char)('0' + digit);
        _TEXT(column, row + k, text);
    }
}
