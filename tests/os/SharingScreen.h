// The sharing app's screen as the player sees it, cell by cell, for the tests
// of the app in tests/os and tests/exchange: white, the dark panel from row 1,
// and SEND, RECV and EXIT on row 38. Idle, the panel (17 rows) holds the typed
// code in large yellow digits between rows of stars, over a keypad of brown
// buttons; once an exchange runs, the panel grows and shows the typed part
// of the log, one "#"-separated line a row from column 2.
#pragma once

#include <string>

#include "harness/CellPicture.h"
#include "os/BigDigits.h"

namespace sharingscreen {

inline void bottomButtons(cellpicture::Screen& s, bool idle) {
    using cellpicture::palette;
    const uint32_t face = idle ? palette(6) : palette(11);
    s.button(2, 38, 8, 5, "SEND", face, palette(15));
    s.button(12, 38, 8, 5, "RECV", face, palette(15));
    s.button(22, 38, 8, 5, "EXIT", palette(6), palette(15));
}

// Idle with `code` (at most four digits) typed.
inline cellpicture::Screen keypad(const std::string& code) {
    using cellpicture::palette;
    cellpicture::Screen s(palette(15));
    s.fill(0, 1, 32, 17, palette(0));
    const char* digits = "1234567890";
    for (int i = 0; i < 10; ++i)
        s.button(1 + 6 * (i % 5), 19 + 6 * (i / 5), 5, 5, std::string(1, digits[i]), palette(6),
                 palette(15));
    s.button(1, 31, 29, 5, std::string(12, ' ') + "\x0F", palette(6), palette(15));
    for (int row : {1, 2, 3, 15, 16, 17})
        s.text(0, row, std::string(32, '*'), palette(14), palette(0));
    for (size_t i = 0; i < code.size(); ++i)
        bigdigits::draw(s, 8 * (int)i - 1, 4, code[i] - '0', palette(14), palette(0));
    bottomButtons(s, true);
    return s;
}

// Exchanging, the panel `panelRows` high and `typed` the typed part of the log.
inline cellpicture::Screen log(int panelRows, const std::string& typed) {
    using cellpicture::palette;
    cellpicture::Screen s(palette(15));
    s.fill(0, 1, 32, panelRows, palette(0));
    int row = 1;
    std::string line;
    for (char c : typed + "#") {
        if (c != '#') {
            line += c;
            continue;
        }
        s.text(2, row++, line, palette(14), palette(0));
        line.clear();
    }
    bottomButtons(s, false);
    return s;
}

}  // namespace sharingscreen
