// How the room draws one tile kind, from the drawn and switch columns of
// the tile kind table (TileKindTable.h). Depends on the sprite globals and
// the switches and tickers of the game-state globals.
#pragma once

namespace Orvex {
class Sprite;
}

// One row's drawn column. Sprites are the globals, read when drawn.
struct TileDrawing {
    enum How : unsigned char { Nothing, Plain, Animated, Frame };
    How how;
    Orvex::Sprite* const* sprite;
    Orvex::Sprite* const* over;  // Animated: drawn on top with the same ticker; null for none
    const unsigned* ticker;      // Animated: the frame is the ticker mod the frame count
    int frame;                   // Frame: the sheet's frame
};

// The drawing of `kind`'s row, or null for a kind without a row.
const TileDrawing* tile_drawing(unsigned short kind);

// Draws a tile of `kind` with its top-left corner at (x, y), as its row
// says: nothing for kinds without a row, or while its switch is off.
void draw_tile(unsigned short kind, float x, float y);
