// Code-page-437 text UI. See VANTU_437.h.
#include "VANTU_437.h"

#include <algorithm>

#include "AllSprites.h"
#include "Orvex-MouseInput.h"
#include "Orvex-Quicky.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "VANTU.h"

// Turns cell coordinates into 10-pixel quads and mouse rectangles, so that a widget is drawn and
// tested from the same numbers. Every quad goes through push_437glyph, which takes its tint from
// the shared _437_COLOR; a caller therefore sets that colour before each group of pushes, and it
// stays at the last value afterwards. The draw_ widgets push their quads and then return the tap
// result, while their input_ twins repeat only the test and must keep the same geometry.
Orvex::SpriteBatch* __437_BATCH = nullptr;
uint32_t _437_COLOR = 0xFFFFFFFFu;
// Pixels added to the x of text and frame glyphs; fills and mouse rectangles do not take it.
int32_t VANTU_SPECIALOFFSET = 0;

namespace {

constexpr float CELL_UV = 10.0f / 1024.0f;
constexpr int APP_AREA_TOP = 30;
constexpr int FULL_BLOCK = 219;

bool inputLocked() { return VANTUINSTANCE != nullptr && VANTUINSTANCE->inputLock; }

// The rectangle is half-open, so neighbouring cells never both match: row 0 answers to mouse y 30
// to 39 and row 1 starts at 40. Callers check __quickyMouse for null first.
bool mouseInside(int x, int y, int w, int h) {
    int mx = Orvex::__quickyMouse->x();
    int my = Orvex::__quickyMouse->y();
    return x <= mx && mx < x + w && y + APP_AREA_TOP <= my && my < y + APP_AREA_TOP + h;
}

uint32_t shellColor(uint32_t VANTU::*field) {
    return VANTUINSTANCE ? VANTUINSTANCE->*field : 0xFFFFFFFFu;
}

// Frame of w x h cells at (col, row) in _437_COLOR; with a separator at
// row + 4 for the dialogs.
void drawFrame(int col, int row, int w, int h, bool separator) {
    float dx = (float)VANTU_SPECIALOFFSET;
    auto glyphAt = [dx](int c, int r, int g) {
        push_437glyph(10.0f * c + dx, 10.0f * r, 10.0f * c + dx + 10, 10.0f * r + 10, g);
    };
    // Code page 437 line pieces: 218, 191, 192 and 217 are the corners, 196 and 179 the straight
    // lines.
    glyphAt(col, row, 218);
    glyphAt(col, row + h - 1, 192);
    glyphAt(col + w - 1, row, 191);
    glyphAt(col + w - 1, row + h - 1, 217);
    for (int c = col + 1; c <= col + w - 2; ++c) {
        glyphAt(c, row, 196);
        glyphAt(c, row + h - 1, 196);
        if (separator) glyphAt(c, row + 4, 196);
    }
    for (int r = row + 1; r <= row + h - 2; ++r) {
        // Where the separator meets the sides, the tee pieces 195 and 180 replace the plain
        // vertical line.
        bool split = separator && r == row + 4;
        glyphAt(col, r, split ? 195 : 179);
        glyphAt(col + w - 1, r, split ? 180 : 179);
    }
}

void drawDialogFrame(int col, int row, int w, int h, const std::string& title,
                     const std::string& message) {
    // The fill is pushed ahead of the text and frame it lies behind. The title takes row + 2, the
    // separator row + 4 and the message row + 6, on one line without wrapping.
    _437_COLOR = shellColor(&VANTU::backgroundColor);
    fill_437cells(col, row, w, h);
    _437_COLOR = shellColor(&VANTU::textColor);
    draw_437text(col + 2, row + 2, title.c_str());
    draw_437text(col + 2, row + 6, message.c_str());
    drawFrame(col, row, w, h, true);
}

}  // namespace

void push_437glyph(float x1, float y1, float x2, float y2, int glyph) {
    if (__437_BATCH == nullptr || spr_codePage437 == nullptr) return;
    // The mask keeps the lookup inside the 16 x 16 glyph sheet. Glyph 219 is column 11, row 13, so
    // its corner lies 110 and 130 atlas pixels from the sheet's.
    glyph &= 0xFF;
    float u = spr_codePage437->getTexU(0) + (glyph % 16) * CELL_UV;
    float v = spr_codePage437->getTexV(0) + (glyph / 16) * CELL_UV;
    __437_BATCH->pushsprite(x1, y1, x2, y2, _437_COLOR, 1.0f, u, v, CELL_UV, CELL_UV);
}

void fill_437cells(int col, int row, int w, int h) {
    // One full-block glyph is stretched over the whole area, so a fill costs a single quad at any
    // size.
    push_437glyph(10.0f * col, 10.0f * row, 10.0f * (col + w), 10.0f * (row + h), FULL_BLOCK);
}

bool check_437tapped(int x, int y, int w, int h) {
    if (inputLocked() || Orvex::__quickyMouse == nullptr) return false;
    if (!Orvex::__quickyMouse->isButtonReleased(0)) return false;
    return mouseInside(x, y, w, h);
}

bool check_437touched(int x, int y, int w, int h) {
    if (inputLocked() || Orvex::__quickyMouse == nullptr) return false;
    if (!Orvex::__quickyMouse->isButtonDown(0)) return false;
    return mouseInside(x, y, w, h);
}

int draw_437text(int col, int row, const char* text) { return draw_437text(col, row, text, 0); }

int draw_437text(int col, int row, const char* text, unsigned int length) {
    if (text == nullptr) return 0;
    float y = 10.0f * row;
    // A length of 0 means read up to the terminator; any other length draws exactly that many
    // bytes, zero bytes included.
    for (unsigned j = 0; length != 0 ? j < length : text[j] != '\0'; ++j) {
        float x = 10.0f * col + 10.0f * j + VANTU_SPECIALOFFSET;
        push_437glyph(x, y, x + 10, y + 10, (unsigned char)text[j]);
    }
    return 0;
}

bool input_437text(int, int, const char*) { return false; }

bool draw_437button(int col, int row, int w, int h, const char* label) {
    int bw = std::max(w, 5), bh = std::max(h, 5);
    // The touch area is one cell wider and higher than the face, taking in the shadow and the
    // pressed position: a 6 x 5 button answers on 70 x 60 pixels.
    bool pressed = check_437touched(10 * col, 10 * row, 10 * (bw + 1), 10 * (bh + 1));
    int c = pressed ? col + 1 : col;
    int r = pressed ? row + 1 : row;
    _437_COLOR = shellColor(&VANTU::buttonFaceColor);
    fill_437cells(c, r, bw, bh);
    _437_COLOR = shellColor(&VANTU::buttonTextColor);
    draw_437text(c + 2, r + 2, label);
    drawFrame(c, r, bw, bh, false);
    if (!pressed) {
        _437_COLOR = SHARECARTCOLORS[0];
        // The bottom strip includes the corner cell, so the right strip stops one cell short of
        // it.
        fill_437cells(col + 1, row + bh, bw, 1);
        fill_437cells(col + bw, row + 1, 1, bh - 1);
    }
    return check_437tapped(10 * col, 10 * row, 10 * (bw + 1), 10 * (bh + 1));
}

bool input_437button(int col, int row, int w, int h) {
    // Same area as draw_437button: a size below 5 counts as 5, giving 10 * (5 + 1) = 60.
    int ww = w < 5 ? 60 : 10 * w + 10;
    int hh = h < 5 ? 60 : 10 * h + 10;
    return check_437tapped(10 * col, 10 * row, ww, hh);
}

bool draw_437checkboxwithhighlight(int col, int row, std::string label, bool checked,
                                   bool highlighted) {
    _437_COLOR = shellColor(&VANTU::backgroundColor);
    fill_437cells(col, row, 3, 1);
    _437_COLOR = shellColor(&VANTU::textColor);
    draw_437text(col, row, checked ? "[X]" : "[ ]");
    _437_COLOR =
        highlighted ? shellColor(&VANTU::buttonFaceColor) : shellColor(&VANTU::backgroundColor);
    fill_437cells(col + 3, row, (int)label.size(), 1);
    _437_COLOR = highlighted ? shellColor(&VANTU::buttonTextColor) : shellColor(&VANTU::textColor);
    draw_437text(col + 3, row, label.c_str());
    return input_437checkboxwithhighlight(col, row, label);
}

bool input_437checkboxwithhighlight(int col, int row, std::string label) {
    // Only the label answers; the three cells of the box, 30 pixels, are skipped.
    return check_437tapped(10 * col + 30, 10 * row, 10 * (int)label.size(), 10);
}

int draw_437dialogboxYESNO(int col, int row, int w, int h, std::string title, std::string message) {
    int dw = std::max(w, 20), dh = std::max(h, 16);
    drawDialogFrame(col, row, dw, dh, title, message);
    // Both buttons are called before either answer is looked at, so both are drawn in every frame.
    // The result is 0 for no tap, 1 for NO and 2 for YES.
    bool yes = draw_437button(col + 2, row + dh - 8, 7, 5, "YES");
    bool no = draw_437button(col + dw - 9, row + dh - 8, 6, 5, "NO");
    if (no) return 1;
    return yes ? 2 : 0;
}

int input_437dialogboxYESNO(int col, int row, int w, int h) {
    int dw = std::max(w, 20), dh = std::max(h, 16);
    // These sizes are the buttons' cells plus one: 70 for NO's width of 6, 80 for YES's 7, 60 for
    // the height of 5. A change to the drawn buttons must be made here too.
    if (check_437tapped(10 * (col + dw - 9), 10 * (row + dh - 8), 70, 60)) return 1;
    if (check_437tapped(10 * (col + 2), 10 * (row + dh - 8), 80, 60)) return 2;
    return 0;
}

int draw_437dialogboxOK(int col, int row, int w, int h, std::string title, std::string message) {
    int dw = std::max(w, 11), dh = std::max(h, 16);
    drawDialogFrame(col, row, dw, dh, title, message);
    // Roughly centres the six-cell button: at the minimum width of 11 it starts at col + 2.
    return draw_437button(col + dw / 2 - 3, row + dh - 8, 6, 5, "OK") ? 1 : 0;
}

int input_437dialogboxOK(int col, int row, int w, int h) {
    int dw = std::max(w, 11), dh = std::max(h, 16);
    return check_437tapped(10 * (col + dw / 2 - 3), 10 * (row + dh - 8), 70, 60) ? 1 : 0;
}
