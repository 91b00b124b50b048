// The app drawing API: title, palette colours, clear, text, buttons, check
// boxes, rectangles, tap and hold tests and triangles, for the desktop, the
// built-in apps and the script bindings. Positions are app-area cells
// (pixels for _TOUCH and _TRIANGLE); colours are palette indexes. A thin
// layer over the text UI and the shell's colours; it keeps no state.
#pragma once

#include <string>

extern std::string BLANK;

void _TITLE(std::string text);
void _COLOR(unsigned int fg);
void _COLOR(unsigned int fg, unsigned int bg);
void _ACTIVECOLOR(unsigned int fg);
void _ACTIVECOLOR(unsigned int fg, unsigned int bg);
void _CLEAR();
bool _TEXT(int col, int row, std::string text);
bool _BUTTON(int col, int row, int w, int h, std::string label);
bool _CHECKBOX(int col, int row, std::string label, bool checked, bool highlighted);
void _RECT(int col, int row, int w, int h);
bool _INPUT(int col, int row, int w, int h);
bool _TOUCH(int x, int y, int w, int h);
void _TRIANGLE(int x1, int y1, int x2, int y2, int x3, int y3);
// A convex polygon of n corners (x, y pairs, app-area pixels) as the fan of
// triangles from its first corner, filled as _TRIANGLE fills.
void _POLYGON(const float* corners, int n);
