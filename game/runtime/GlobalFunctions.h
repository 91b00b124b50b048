// The game's helper functions over the engine: resource paths, the HSV colour
// constructor, logical-input and raw-keyboard queries, rectangle and sprite
// drawing, and the four bitmap-text drawers ("#" breaks a line, ":" draws the
// at sign). Depends on the sprites of the atlas (AllSprites), the engine's
// sprites, batches, logical inputs and keyboard. Main thread only; the
// alignment and the glyph sprites' settings are shared state.
#pragma once

#include <string>
#include <vector>

namespace Orvex {
class Sprite;
class SpriteBatch;
}  // namespace Orvex

// Paths in the application's resource folder and the user's Documents.
const char* QUORLSRESOURCE(const char* name);
const char* QUORLSDOCUMENT(const char* name);
// The full path of a file in the application's resource folder.
std::string working_directory_file(std::string name);

// 0xAARRGGBB with alpha 255.
unsigned int make_color_hsv(unsigned char hue, unsigned char saturation, unsigned char value);

// Logical inputs by slot (0 is any key).
bool qlinput_check(int id);
bool qlinput_check_pressed(int id);
bool qlinput_check_released(int id);
// Raw keys by virtual-key code 0..255; -1 asks for any key.
bool qlkeyboard_check(int key);
bool qlkeyboard_check_pressed(int key);
bool qlkeyboard_check_released(int key);

void draw_rectangle_color(float x1, float y1, float x2, float y2, unsigned char r, unsigned char g,
                          unsigned char b, unsigned char a);
void draw_rectangle_color(float x1, float y1, float x2, float y2, unsigned int colour);
void draw_rectangle_color_batch(Orvex::SpriteBatch* batch, float x1, float y1, float x2, float y2,
                                unsigned int colour);
void draw_sprite(Orvex::Sprite* sprite, int frame, float x, float y);
void draw_sprite_ext(Orvex::Sprite* sprite, int frame, float x, float y, float xscale, float yscale,
                     float rotation, unsigned int colour, float alpha);
// Told of every sprite draw_sprite_ext draws (null: nobody); a test's recorder.
extern void (*draw_sprite_listener)(Orvex::Sprite* sprite, int frame, unsigned int colour,
                                    float alpha);

// Alignment of draw_text: 0 left, 1 centred, 2 right.
extern int gm_font_halign;
void draw_set_halign(int halign);

// The letters font (codes 61 to 126), aligned by gm_font_halign.
void draw_text(float x, float y, std::string text);
// The code-page-437 sheet: white, opaque, scale 1.
void draw_text_bland(float x, float y, std::string text);
// Code-page-437 quads pushed into a batch that its owner draws later.
void draw_text_batch(Orvex::SpriteBatch* batch, float x, float y, std::string text, float scale,
                     unsigned int colour, float alpha);
// The code-page-437 sheet with a scale, colour and alpha; restores the sheet.
void draw_text_fast_ext(float x, float y, std::string text, float scale, unsigned int colour,
                        float alpha);
// Told of every text the four drawers above draw (null: nobody); a test's recorder.
extern void (*draw_text_listener)(const std::string& text, unsigned int colour, float alpha);

// Where the text drawers put their glyphs: the frame of the glyph's sheet and
// the pen position it is drawn at. The drawers above are these layouts plus
// one sprite draw (or batch quad) per glyph.
struct TextGlyph {
    int frame;
    int x;
    int y;
};
// draw_text's layout (letters font frames, alignment by gm_font_halign).
void layout_text(float x, float y, const std::string& text, std::vector<TextGlyph>& out);
// The code-page-437 drawers' layout with a cell of `cell` pixels.
void layout_text_cells(float x, float y, const std::string& text, float cell,
                       std::vector<TextGlyph>& out);
