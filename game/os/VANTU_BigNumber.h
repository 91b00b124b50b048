// drawbignumber: one decimal digit drawn ten cells high in text-mode
// characters (the digit's own character on background cells), for the
// jukebox's sound id and the sharing app's code. Uses _TEXT.
#pragma once

// Paints the 10 x 10 cells at (column, row); a digit outside 0..9 draws nothing.
void drawbignumber(int column, int row, int digit);
