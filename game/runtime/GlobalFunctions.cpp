// The game's helper functions: paths, HSV, input queries, drawing and the
// bitmap-text drawers, each drawer a layout plus one draw per glyph.
// Depends on the atlas sprites, the engine's sprites, batch and inputs.
// Draws nothing while the glyph sprites do not exist yet. See GlobalFunctions.h.
#include "GlobalFunctions.h"

#include <algorithm>
#include <cmath>

#include "AllSprites.h"
#include "Orvex-Functions.h"
#include "Orvex-Quicky.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "SuperInput.h"

namespace {

// Turns the game's simple drawing, colour, path and input calls into calls on the engine. Text
// takes two stages: a layout function turns a string into glyph frames with positions in a shared
// buffer, then a drawer sends each glyph to a font sprite or a sprite batch. The font sprites and
// the white block are shared objects whose scale, colour and alpha persist between calls, so what
// one drawer leaves set can show in the next. The alignment set by draw_set_halign is also global
// and affects only layout_text, and so draw_text. Optional listeners hear of a sprite or text draw
// before it happens.
constexpr int CELL = 10;
// draw_text measures this many lines for its alignment.
constexpr int MEASURED_LINES = 32;
// The letters font holds the codes 61 ("=") to 126 ("~").
constexpr int FONT_FIRST = 61;
// A frame in this font is the code minus 61, so "A" (65) is frame 4. Digits and the space lie
// below the range and have no frame.
constexpr int FONT_LAST = 126;
// The colon's own code, 58, is outside the letters font; 64 is inside it, as frame 3.
constexpr unsigned char AT_SIGN = 64;

// ":" draws the at sign; bytes are glyph numbers 0 to 255.
int glyphOf(char c) { return c == ':' ? AT_SIGN : (unsigned char)c; }

// Reused by the drawers so that drawing text allocates nothing per frame.
std::vector<TextGlyph>& scratch() {
    static std::vector<TextGlyph> glyphs;
    // Clearing keeps the capacity but discards the previous text, so a caller must finish with the
    // buffer before another drawer asks for it. The drawers call their listener before this, so a
    // listener that draws text itself does no harm to the outer call.
    glyphs.clear();
    return glyphs;
}

// Draws each laid-out glyph with `font`, one sprite draw per glyph.
void drawGlyphs(Orvex::Sprite* font, const std::vector<TextGlyph>& glyphs) {
    for (const TextGlyph& g : glyphs) {
        // Only position and frame are set here; scale, colour and alpha are whatever the caller or
        // an earlier draw left on the font.
        font->setPosition((float)g.x, (float)g.y);
        font->setActiveSubimage(g.frame);
        font->draw();
    }
}

bool anyKey(bool (*flag)(unsigned)) {
    for (unsigned key = 0; key < 256; ++key)
        if (flag(key)) return true;
    return false;
}

bool keyFlag(int key, bool (*flag)(unsigned)) {
    // -1 stands for any key and must be tested before the range check, which would reject it.
    // Other codes outside 0 to 255 report false without reaching the engine.
    if (key == -1) return anyKey(flag);
    if (key < 0 || key > 255) return false;
    return flag((unsigned)key);
}

}  // namespace

// 0 puts the start of a line at x, 1 centres the line on x and 2 ends it there.
int gm_font_halign = 0;

const char* QUORLSRESOURCE(const char* name) { return Orvex::BundleResource(name); }

std::string working_directory_file(std::string name) { return QUORLSRESOURCE(name.c_str()); }

const char* QUORLSDOCUMENT(const char* name) { return Orvex::DocumentResource(name); }

unsigned int make_color_hsv(unsigned char hue, unsigned char saturation, unsigned char value) {
    float s = saturation / 255.0f;
    float v = value / 255.0f;
    // Without saturation the hue has no effect, so the value goes to all three channels: 128 gives
    // 0xFF808080.
    if (s == 0) return 0xFF000000u | value << 16 | value << 8 | value;

    // Scales the hue to sixths of the colour circle: i picks the sector and f is the place within
    // it. Hue 64 gives about 1.506, so sector 1, where green is full and red is falling.
    float h = hue / 255.0f * 360.0f / 60.0f;
    int i = (int)std::floor(h);
    float f = h - i;
    // p is the lowest channel, q falls across a sector and t rises across it; the switch deals
    // them out with v. Hue 0 at full saturation and value gives v = 1 and p = t = 0, hence
    // 0xFFFF0000.
    float p = (1 - s) * v;
    float q = (1 - s * f) * v;
    float t = (1 - s * (1 - f)) * v;
    float r, g, b;
    switch (i) {
        case 0:
            r = v;
            g = t;
            b = p;
            break;
        case 1:
            r = q;
            g = v;
            b = p;
            break;
        case 2:
            r = p;
            g = v;
            b = t;
            break;
        case 3:
            r = p;
            g = q;
            b = v;
            break;
        case 4:
            r = t;
            g = p;
            b = v;
            break;
        default:
            r = v;
            g = p;
            b = q;
            break;
    }
    // The casts drop the fraction instead of rounding.
    unsigned red = (unsigned)(r * 255), green = (unsigned)(g * 255), blue = (unsigned)(b * 255);
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

bool qlinput_check(int id) { return super_input::check(id); }
bool qlinput_check_pressed(int id) { return super_input::check_pressed(id); }
bool qlinput_check_released(int id) { return super_input::check_released(id); }

bool qlkeyboard_check(int key) { return keyFlag(key, Orvex::Quicky_Keyboard_Check); }
bool qlkeyboard_check_pressed(int key) { return keyFlag(key, Orvex::Quicky_Keyboard_CheckPressed); }
bool qlkeyboard_check_released(int key) {
    return keyFlag(key, Orvex::Quicky_Keyboard_CheckReleased);
}

void draw_rectangle_color(float x1, float y1, float x2, float y2, unsigned char r, unsigned char g,
                          unsigned char b, unsigned char a) {
    if (SPR_WHITEBLOCK == nullptr) return;
    // The corners may come in any order, as the smaller coordinate becomes the position and the
    // absolute difference the size. Scale and colour stay set on the shared block afterwards.
    SPR_WHITEBLOCK->setX(std::min(x1, x2));
    SPR_WHITEBLOCK->setY(std::min(y1, y2));
    SPR_WHITEBLOCK->setScale(std::fabs(x1 - x2), std::fabs(y1 - y2));
    SPR_WHITEBLOCK->setColor(r, g, b, a);
    SPR_WHITEBLOCK->draw();
}

void draw_rectangle_color(float x1, float y1, float x2, float y2, unsigned int colour) {
    // Unpacks alpha, red, green and blue from the top byte down: 0x80FF0000 is red at alpha 128. A
    // colour without its top byte has alpha 0.
    draw_rectangle_color(x1, y1, x2, y2, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF,
                         colour >> 24 & 0xFF);
}

void draw_rectangle_color_batch(Orvex::SpriteBatch* batch, float x1, float y1, float x2, float y2,
                                unsigned int colour) {
    if (batch == nullptr || SPR_WHITEBLOCK == nullptr) return;
    Orvex::Rectangle<float> r = SPR_WHITEBLOCK->getSubrect(0);
    // The corners go to the batch as given, not sorted as in draw_rectangle_color.
    batch->pushsprite(x1, y1, x2, y2, colour, 1.0f, r.x, r.y, r.width, r.height);
}

void draw_sprite(Orvex::Sprite* sprite, int frame, float x, float y) {
    draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, 0xFFFFFFFF, 1);
}

void (*draw_sprite_listener)(Orvex::Sprite* sprite, int frame, unsigned int colour,
                             float alpha) = nullptr;

void draw_sprite_ext(Orvex::Sprite* sprite, int frame, float x, float y, float xscale, float yscale,
                     float rotation, unsigned int colour, float alpha) {
    // Tested before the listener, which therefore never gets a null sprite from here.
    if (sprite == nullptr) return;
    if (draw_sprite_listener) draw_sprite_listener(sprite, frame, colour, alpha);
    sprite->setActiveSubimage(frame);
    sprite->setPosition(x, y);
    // The sprite is shared, so flips left by an earlier user have to be cleared.
    sprite->setFlipX(false);
    sprite->setFlipY(false);
    sprite->setScale(xscale, yscale);
    sprite->setAlpha(alpha);
    sprite->setColor(colour);
    sprite->draw();
}

void draw_set_halign(int halign) { gm_font_halign = (halign >= 0 && halign <= 2) ? halign : 0; }

void layout_text(float x, float y, const std::string& text, std::vector<TextGlyph>& out) {
    if (text.empty()) return;

    // A "#" ends a line, except a final one, which the last line counts.
    int widths[MEASURED_LINES] = {};
    // Counts characters per line, including those the font cannot draw, since they take up a cell
    // too. "AB#CDE" gives widths 2 and 3; "AB#" gives a single width of 3.
    int line = 0, count = 0;
    for (size_t i = 0; i < text.size() && line < MEASURED_LINES; ++i) {
        if (text[i] == '#' && i + 1 < text.size()) {
            widths[line++] = count;
            count = 0;
        } else {
            ++count;
        }
    }
    if (line < MEASURED_LINES) widths[line] = count;

    const int startX = (int)x;
    int cx = startX, cy = (int)y;
    for (char ch : text) {
        int b = glyphOf(ch);
        if (ch == '#') {
            cy += CELL;
            cx = startX;
            continue;
        }
        if (b >= FONT_FIRST && b <= FONT_LAST) {
            int px = cx;
            if (gm_font_halign != 0) {
                // Texts longer than the measure use the last measured line.
                int k = std::clamp((int)(cy - y) / CELL, 0, MEASURED_LINES - 1);
                // Moves by whole cells: a line of 3 characters shifts 10 left when centred, as 3 /
                // 2 is 1, and 30 when right-aligned.
                px = gm_font_halign == 1 ? cx - (widths[k] / 2) * CELL : cx - widths[k] * CELL;
            }
            out.push_back({b - FONT_FIRST, px, cy});
        }
        // Runs for undrawn characters as well, which is how a space leaves its gap.
        cx += CELL;
    }
}

void layout_text_cells(float x, float y, const std::string& text, float cell,
                       std::vector<TextGlyph>& out) {
    const int startX = (int)x;
    int cx = startX, cy = (int)y;
    for (char ch : text) {
        if (ch == '#') {
            cy = (int)(cy + cell);
            cx = startX;
            continue;
        }
        out.push_back({glyphOf(ch), cx, cy});
        // The position is cut to a whole number after each character, so a cell of 7.5 starting at
        // 0 gives 0, 7, 14, 21. Unlike layout_text, this ignores the alignment and emits a glyph
        // for every byte except "#".
        cx = (int)(cx + cell);
    }
}

void (*draw_text_listener)(const std::string& text, unsigned int colour, float alpha) = nullptr;

void draw_text(float x, float y, std::string text) {
    if (spr_font == nullptr) return;
    if (draw_text_listener) draw_text_listener(text, 0xFFFFFFFFu, 1);
    std::vector<TextGlyph>& glyphs = scratch();
    layout_text(x, y, text, glyphs);
    // Nothing here sets the font's scale, colour or alpha, so a caller who wants particular ones
    // sets them on spr_font first.
    drawGlyphs(spr_font, glyphs);
}

void draw_text_bland(float x, float y, std::string text) {
    if (spr_codePage437 == nullptr) return;
    if (draw_text_listener) draw_text_listener(text, 0xFFFFFFFFu, 1);
    spr_codePage437->setScale(1, 1);
    spr_codePage437->setAlpha(1);
    spr_codePage437->setColor(0xFFFFFFFFu);
    std::vector<TextGlyph>& glyphs = scratch();
    layout_text_cells(x, y, text, (float)CELL, glyphs);
    drawGlyphs(spr_codePage437, glyphs);
}

void draw_text_batch(Orvex::SpriteBatch* batch, float x, float y, std::string text, float scale,
                     unsigned int colour, float alpha) {
    if (batch == nullptr || spr_codePage437 == nullptr) return;
    if (draw_text_listener) draw_text_listener(text, colour, alpha);
    const float c = scale * CELL;
    std::vector<TextGlyph>& glyphs = scratch();
    layout_text_cells(x, y, text, c, glyphs);
    for (const TextGlyph& g : glyphs) {
        Orvex::Rectangle<float> r = spr_codePage437->getSubrect(g.frame);
        // The far corner uses the unrounded cell size, so at 7.5 the first glyph ends at 7.5 while
        // the second starts at 7.
        batch->pushsprite((float)g.x, (float)g.y, g.x + c, g.y + c, colour, alpha, r.x, r.y,
                          r.width, r.height);
    }
}

void draw_text_fast_ext(float x, float y, std::string text, float scale, unsigned int colour,
                        float alpha) {
    if (spr_codePage437 == nullptr) return;
    if (draw_text_listener) draw_text_listener(text, colour, alpha);
    // Only the horizontal scale is saved and it is put back on both axes, so a font scaled
    // unevenly before the call comes back even.
    const float formerScale = spr_codePage437->getScaleX();
    spr_codePage437->setScale(scale, scale);
    spr_codePage437->setAlpha(alpha);
    spr_codePage437->setColor(colour);
    std::vector<TextGlyph>& glyphs = scratch();
    layout_text_cells(x, y, text, scale * CELL, glyphs);
    drawGlyphs(spr_codePage437, glyphs);
    // Alpha and colour return to opaque white, not to their former values.
    spr_codePage437->setAlpha(1);
    spr_codePage437->setColor(0xFFFFFFFFu);
    spr_codePage437->setScale(formerScale, formerScale);
}
