// The code-page-437 text UI: 10 x 10 glyph quads pushed into one sprite batch
// (text, framed buttons with a drop shadow, check boxes, the YES/NO and OK
// dialogs) and mouse-tap tests on app-area rectangles (30 pixels below the
// window's top). Colours and the input lock come from VANTUINSTANCE; the
// glyphs from spr_codePage437. Nothing is drawn here: the shell renders.
#pragma once

#include <cstdint>
#include <string>

namespace Orvex {
class SpriteBatch;
}

extern Orvex::SpriteBatch* __437_BATCH;
extern uint32_t _437_COLOR;
extern int32_t VANTU_SPECIALOFFSET;

// One quad of glyph k from app-area pixel (x1, y1) to (x2, y2) in _437_COLOR.
void push_437glyph(float x1, float y1, float x2, float y2, int glyph);
// A filled w x h cell area (glyph 219) in _437_COLOR.
void fill_437cells(int col, int row, int w, int h);

bool check_437tapped(int x, int y, int w, int h);
bool check_437touched(int x, int y, int w, int h);
int draw_437text(int col, int row, const char* text);
int draw_437text(int col, int row, const char* text, unsigned int length);
bool input_437text(int col, int row, const char* text);
bool draw_437button(int col, int row, int w, int h, const char* label);
bool input_437button(int col, int row, int w, int h);
bool draw_437checkboxwithhighlight(int col, int row, std::string label, bool checked,
                                   bool highlighted);
bool input_437checkboxwithhighlight(int col, int row, std::string label);
int draw_437dialogboxYESNO(int col, int row, int w, int h, std::string title, std::string message);
int input_437dialogboxYESNO(int col, int row, int w, int h);
int draw_437dialogboxOK(int col, int row, int w, int h, std::string title, std::string message);
int input_437dialogboxOK(int col, int row, int w, int h);
