// The drawn and switch columns of the tile kind table, indexed by kind for
// the room's drawing. Sprites and tickers are read when a tile is drawn.
#include "TileDrawing.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "Orvex-Sprite.h"
#include "TileKinds.h"

namespace {

// The values of the drawn column, as the rows write them.
constexpr TileDrawing nothing{TileDrawing::Nothing, nullptr, nullptr, nullptr, 0};
// Takes the address of the sprite's global, not the sprite. The address is a constant the table
// can hold before any sprite exists; the pointer behind it is read at each draw.
constexpr TileDrawing plain(Orvex::Sprite* const* sprite) {
    return {TileDrawing::Plain, sprite, nullptr, nullptr, 0};
}
constexpr TileDrawing animated(Orvex::Sprite* const* sprite, const unsigned* ticker) {
    return {TileDrawing::Animated, sprite, nullptr, ticker, 0};
}
// Both sprites follow one ticker, but each wraps at its own frame count. draw_tile draws over
// second, so it lies on top.
constexpr TileDrawing animated_pair(Orvex::Sprite* const* sprite, Orvex::Sprite* const* over,
                                    const unsigned* ticker) {
    return {TileDrawing::Animated, sprite, over, ticker, 0};
}
constexpr TileDrawing frame(Orvex::Sprite* const* sheet, int n) {
    return {TileDrawing::Frame, sheet, nullptr, nullptr, n};
}
constexpr const unsigned* tick3 = &_QUORLSTICKER_3;
constexpr const unsigned* tick6 = &_QUORLSTICKER_6;

#define QUORLS_TILE_DRAWING(name, drawn, ...) drawn,
// Built in the rows' order, so a row's distance from ROWS is also the index of its drawing here.
constexpr TileDrawing DRAWINGS[] = {QUORLS_TILE_KIND_COLUMNS(QUORLS_TILE_DRAWING)};
#undef QUORLS_TILE_DRAWING
static_assert(sizeof(DRAWINGS) / sizeof(DRAWINGS[0]) == tile_kind_rows::ROW_COUNT,
              "one drawing a row");

// Always leaves the switch and answers true, as would a value without a case.
bool switchOn(TileSwitch shownWith) {
    switch (shownWith) {
        case TileSwitch::Ladders: return _GLOBAL_ladders;
        case TileSwitch::Waterfalls: return _GLOBAL_waterfalls;
        case TileSwitch::Always: break;
    }
    return true;
}

void drawAt(Orvex::Sprite* sprite, float x, float y) {
    if (!sprite) return;
    sprite->setPosition(x, y);
    sprite->draw();
}

// The ticker wraps at the frame count: with 3 frames, ticker 7 shows frame 1. A count of 0 skips
// the remainder, which would divide by zero, and draws with the frame as it stands.
void drawAnimatedAt(Orvex::Sprite* sprite, unsigned ticker, float x, float y) {
    if (!sprite) return;
    const unsigned frames = sprite->getSubimageCount();
    if (frames) sprite->setActiveSubimage(static_cast<int>(ticker % frames));
    drawAt(sprite, x, y);
}

// The frame stays set on the shared sprite afterwards, and isn't checked against its count here.
void drawFrameAt(Orvex::Sprite* sprite, int frame, float x, float y) {
    if (!sprite) return;
    sprite->setActiveSubimage(frame);
    drawAt(sprite, x, y);
}

}  // namespace

// Null for a kind without a row. The shownWith switch isn't consulted; only draw_tile does that.
const TileDrawing* tile_drawing(unsigned short kind) {
    const TileKindRow* row = tile_kind_row(kind);
    return row ? &DRAWINGS[row - tile_kind_rows::ROWS] : nullptr;
}

// An unknown or switched-off kind returns before any sprite pointer is read.
void draw_tile(unsigned short kind, float x, float y) {
    const TileKindRow* row = tile_kind_row(kind);
    if (!row || !switchOn(row->shownWith)) return;
    const TileDrawing& d = DRAWINGS[row - tile_kind_rows::ROWS];
    switch (d.how) {
        case TileDrawing::Nothing: break;
        case TileDrawing::Plain: drawAt(*d.sprite, x, y); break;
        case TileDrawing::Animated:
            drawAnimatedAt(*d.sprite, *d.ticker, x, y);
            if (d.over) drawAnimatedAt(*d.over, *d.ticker, x, y);
            break;
        case TileDrawing::Frame: drawFrameAt(*d.sprite, d.frame, x, y); break;
    }
}
