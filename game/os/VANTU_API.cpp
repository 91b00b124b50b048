// App drawing API. See VANTU_API.h.
#include "VANTU_API.h"

#include <cstring>

#include "Orvex-SpriteBatch.h"
#include "VANTU.h"
#include "VANTU_437.h"

// Passes app drawing calls on to the text UI, with the colours held in VANTUINSTANCE between
// calls. The colour setters turn palette indexes into stored colours, which later text, fills and
// widgets read, so a colour must be set before the drawing it is meant for. Triangles and polygons
// instead use whatever _437_COLOR the previous drawing call left. Without a shell instance the
// setters do nothing and drawing falls back to fixed colours.
std::string BLANK;

namespace {

// Atlas pixel (150, 625): the triangles' one texel.
constexpr float TRIANGLE_U = 0.146484375f;
// Both coordinates are the pixel divided by 1024: 150 / 1024 and 625 / 1024.
constexpr float TRIANGLE_V = 0.6103515625f;

uint32_t background() { return VANTUINSTANCE ? VANTUINSTANCE->backgroundColor : 0xFF000000u; }

}  // namespace

// Going through c_str() cuts the title at its first zero byte.
void _TITLE(std::string text) { RECALCAPPTITLE(std::string(text.c_str())); }

void _COLOR(unsigned int fg) {
    if (VANTUINSTANCE) VANTUINSTANCE->textColor = COLORFUNCTION((int)fg);
}

void _COLOR(unsigned int fg, unsigned int bg) {
    if (VANTUINSTANCE == nullptr) return;
    VANTUINSTANCE->textColor = COLORFUNCTION((int)fg);
    VANTUINSTANCE->backgroundColor = COLORFUNCTION((int)bg);
}

void _ACTIVECOLOR(unsigned int fg) {
    if (VANTUINSTANCE) VANTUINSTANCE->buttonTextColor = COLORFUNCTION((int)fg);
}

void _ACTIVECOLOR(unsigned int fg, unsigned int bg) {
    if (VANTUINSTANCE == nullptr) return;
    VANTUINSTANCE->buttonTextColor = COLORFUNCTION((int)fg);
    VANTUINSTANCE->buttonFaceColor = COLORFUNCTION((int)bg);
}

void _CLEAR() {
    _437_COLOR = background();
    // 320 x 480 pixels is 32 columns by 48 rows. _437_COLOR is left at the background colour.
    push_437glyph(0, 0, 320, 480, 219);
}

bool _TEXT(int col, int row, std::string text) {
    _437_COLOR = background();
    fill_437cells(col, row, (int)text.size(), 1);
    _437_COLOR = VANTUINSTANCE ? VANTUINSTANCE->textColor : 0xFFFFFFFFu;
    // The strip has no width for an empty text, and nothing is drawn on it.
    if (!text.empty()) draw_437text(col, row, text.data(), (unsigned)text.size());
    // input_437text returns false for any arguments, so text never reports a tap.
    return input_437text(col, row, text.c_str());
}

// The drawn widgets answer the tap test of their input_ twins.
bool _BUTTON(int col, int row, int w, int h, std::string label) {
    return draw_437button(col, row, w, h, label.c_str());
}

bool _CHECKBOX(int col, int row, std::string label, bool checked, bool highlighted) {
    return draw_437checkboxwithhighlight(col, row, label, checked, highlighted);
}

void _RECT(int col, int row, int w, int h) {
    _437_COLOR = background();
    fill_437cells(col, row, w, h);
}

bool _INPUT(int col, int row, int w, int h) { return input_437button(col, row, w, h); }

bool _TOUCH(int x, int y, int w, int h) { return check_437touched(x, y, w, h); }

void _TRIANGLE(int x1, int y1, int x2, int y2, int x3, int y3) {
    if (__437_BATCH == nullptr) return;
    // All three corners share one texel, which gives the triangle a flat tint with no texture
    // pattern.
    __437_BATCH->pushvertex((float)x1, (float)y1, 0, _437_COLOR, TRIANGLE_U, TRIANGLE_V);
    __437_BATCH->pushvertex((float)x2, (float)y2, 0, _437_COLOR, TRIANGLE_U, TRIANGLE_V);
    __437_BATCH->pushvertex((float)x3, (float)y3, 0, _437_COLOR, TRIANGLE_U, TRIANGLE_V);
}

void _POLYGON(const float* corners, int n) {
    if (__437_BATCH == nullptr) return;
    // Corner 0 is shared by every triangle: four corners give (0, 1, 2) and (0, 2, 3). Fewer than
    // three corners push nothing.
    for (int i = 1; i + 1 < n; ++i)
        for (const int corner : {0, i, i + 1})
            __437_BATCH->pushvertex(corners[2 * corner], corners[2 * corner + 1], 0, _437_COLOR,
                                    TRIANGLE_U, TRIANGLE_V);
}
