// Tile kinds: the TILE_ constants, each kind's row as collision, the dark
// world and the room tools read it, and the predicates on them, all made
// from the tile kind table (TileKindTable.h), with the checks that keep it
// sound at compile time. How a kind is drawn is in TileDrawing.h. Depends
// on nothing.
#pragma once

#include "TileKindTable.h"

#define QUORLS_TILE_CONSTANT(name, kind, ...) constexpr unsigned short TILE_##name = kind;
QUORLS_TILE_KINDS(QUORLS_TILE_CONSTANT)
#undef QUORLS_TILE_CONSTANT

// The switch column: what must be on for the tile to be drawn.
enum class TileSwitch : unsigned char { Always, Ladders, Waterfalls };

// The collision column: the class a tile belongs to in collision queries.
enum class TileCollision : unsigned char { None, Solid, Water, WaterWithSwitch, Escalator };

// The values of the columns, as the rows write them.
namespace tile_kind_columns {
constexpr bool yes = true;
constexpr bool no = false;
constexpr TileSwitch always = TileSwitch::Always;
constexpr TileSwitch ladders = TileSwitch::Ladders;
constexpr TileSwitch waterfalls = TileSwitch::Waterfalls;
constexpr TileCollision none = TileCollision::None;
constexpr TileCollision solid = TileCollision::Solid;
constexpr TileCollision water = TileCollision::Water;
constexpr TileCollision water_with_switch = TileCollision::WaterWithSwitch;
constexpr TileCollision escalator = TileCollision::Escalator;
}  // namespace tile_kind_columns

// One row without its drawing.
struct TileKindRow {
    unsigned short kind;
    const char* editor;
    bool gmInstance;
    TileSwitch shownWith;
    TileCollision collision;
    bool blackout;
};

namespace tile_kind_rows {

using namespace tile_kind_columns;

#define QUORLS_TILE_ROW(name, kind, editor, gm, drawn, shownWith, collision, blackout) \
    TileKindRow{kind, editor, gm, shownWith, collision, blackout},
inline constexpr TileKindRow ROWS[] = {QUORLS_TILE_KINDS(QUORLS_TILE_ROW)};
#undef QUORLS_TILE_ROW
constexpr unsigned ROW_COUNT = sizeof(ROWS) / sizeof(ROWS[0]);

#define QUORLS_TILE_ROW_INDEX(name, ...) row_##name,
enum RowIndex : unsigned { QUORLS_TILE_KINDS(QUORLS_TILE_ROW_INDEX) };
#undef QUORLS_TILE_ROW_INDEX

}  // namespace tile_kind_rows

// The empty cell (the first row) and the last kind with a meaning.
static_assert(tile_kind_rows::ROWS[0].kind == TILE_EMPTY,
              "the tile kind table begins with the empty cell");
constexpr unsigned short TILE_FIRST_KIND = tile_kind_rows::ROWS[1].kind;
constexpr unsigned short TILE_LAST_KIND = tile_kind_rows::ROWS[tile_kind_rows::ROW_COUNT - 1].kind;

namespace tile_kind_rows {

// Row indices by kind, from TILE_EMPTY to TILE_LAST_KIND; -1 for no row.
struct RowsByKind {
    short row[TILE_LAST_KIND - TILE_EMPTY + 1];
};

constexpr RowsByKind byKind() {
    RowsByKind index{};
    for (short& r : index.row) r = -1;
    for (unsigned i = 0; i < ROW_COUNT; ++i)
        index.row[ROWS[i].kind - TILE_EMPTY] = static_cast<short>(i);
    return index;
}

inline constexpr RowsByKind BY_KIND = byKind();

// One check a row, so that the error names the row.
// clang-format off
#define QUORLS_TILE_ROW_CHECK(name, number, editor, gm, drawn, shown, collides, blackout)                          \
    static_assert(row_##name == 0 || ROWS[row_##name - 1].kind < number,                                             \
                  "tile kind table: the row " #name " is out of kind order");                                        \
    static_assert(collides != water_with_switch || shown == waterfalls,                                             \
                  "tile kind table: the row " #name " is water with the switch, so it is drawn with waterfalls");
// clang-format on
QUORLS_TILE_KINDS(QUORLS_TILE_ROW_CHECK)
#undef QUORLS_TILE_ROW_CHECK

}  // namespace tile_kind_rows

// The row of `kind`, or null for a kind without one (4671 to 4677, above
// 4710, object kinds).
constexpr const TileKindRow* tile_kind_row(unsigned short kind) {
    if (kind < TILE_EMPTY || kind > TILE_LAST_KIND) return nullptr;
    const short r = tile_kind_rows::BY_KIND.row[kind - TILE_EMPTY];
    return r < 0 ? nullptr : &tile_kind_rows::ROWS[r];
}

constexpr bool tile_is_solid(unsigned short kind) {
    const TileKindRow* row = tile_kind_row(kind);
    return row && row->collision == TileCollision::Solid;
}

// Water, the falls and splashes only while `waterfalls` (the switch) is on.
constexpr bool tile_is_water(unsigned short kind, bool waterfalls) {
    const TileKindRow* row = tile_kind_row(kind);
    if (!row) return false;
    return row->collision == TileCollision::Water ||
           (row->collision == TileCollision::WaterWithSwitch && waterfalls);
}

// The blackout set: the tiles a blackout covers and the dark world draws as noise.
constexpr bool tile_in_blackout_set(unsigned short kind) {
    const TileKindRow* row = tile_kind_row(kind);
    return row && row->blackout;
}
