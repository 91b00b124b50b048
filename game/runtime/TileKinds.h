// Tile kinds: each kind's row as collision, the dark world and the room
// tools read it, and the predicates on them, made from the list of kinds
// (TileKindNumbers.h) and the table of their columns (TileKindTable.h),
// with the checks that keep the two sound at compile time. Sources that
// need only the TILE_ constants include TileKindNumbers.h. How a kind is
// drawn is in TileDrawing.h. Depends on nothing.
#pragma once

#include "TileKindNumbers.h"
#include "TileKindTable.h"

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

// The two tables' rows, in their order.
struct TileNames {
    unsigned short kind;
    const char* editor;
    bool gmInstance;
};
struct TileColumns {
    TileSwitch shownWith;
    TileCollision collision;
    bool blackout;
};

#define QUORLS_TILE_NAMES(name, kind, editor, gm) TileNames{kind, editor, gm},
inline constexpr TileNames NAMES[] = {QUORLS_TILE_KINDS(QUORLS_TILE_NAMES)};
#undef QUORLS_TILE_NAMES
#define QUORLS_TILE_COLUMNS(name, drawn, shownWith, collision, blackout) \
    TileColumns{shownWith, collision, blackout},
inline constexpr TileColumns COLUMNS[] = {QUORLS_TILE_KIND_COLUMNS(QUORLS_TILE_COLUMNS)};
#undef QUORLS_TILE_COLUMNS

constexpr unsigned ROW_COUNT = tile_kind_numbers::ROW_COUNT;
static_assert(sizeof(COLUMNS) / sizeof(COLUMNS[0]) == ROW_COUNT,
              "tile kind table: one row a kind of TileKindNumbers.h");

struct Rows {
    TileKindRow row[ROW_COUNT];
};

constexpr Rows joined() {
    Rows rows{};
    for (unsigned i = 0; i < ROW_COUNT; ++i)
        rows.row[i] = TileKindRow{NAMES[i].kind,        NAMES[i].editor,      NAMES[i].gmInstance,
                                  COLUMNS[i].shownWith, COLUMNS[i].collision, COLUMNS[i].blackout};
    return rows;
}

inline constexpr Rows JOINED = joined();
inline constexpr const TileKindRow (&ROWS)[ROW_COUNT] = JOINED.row;

#define QUORLS_TILE_ROW_INDEX(name, ...) row_##name,
enum RowIndex : unsigned { QUORLS_TILE_KINDS(QUORLS_TILE_ROW_INDEX) };
#undef QUORLS_TILE_ROW_INDEX
#define QUORLS_TILE_COLUMN_INDEX(name, ...) columns_##name,
enum ColumnsIndex : unsigned { QUORLS_TILE_KIND_COLUMNS(QUORLS_TILE_COLUMN_INDEX) };
#undef QUORLS_TILE_COLUMN_INDEX

}  // namespace tile_kind_rows

namespace tile_kind_rows {

// Row indices by kind, from TILE_EMPTY to TILE_LAST_KIND; -1 for no row.
struct RowsByKind {
    short row[TILE_LAST_KIND - TILE_EMPTY + 1];
};

constexpr RowsByKind byKind() {
    RowsByKind index{};
    for (short& r : index.row) r = -1;
    for (unsigned i = 0; i < ROW_COUNT; ++i)
        index.row[NAMES[i].kind - TILE_EMPTY] = static_cast<short>(i);
    return index;
}

inline constexpr RowsByKind BY_KIND = byKind();

// One check a row, so that the error names the row.
// clang-format off
#define QUORLS_TILE_ROW_CHECK(name, number, editor, gm)                                                            \
    static_assert(row_##name == 0 || NAMES[row_##name - 1].kind < number,                                            \
                  "tile kind list: the row " #name " is out of kind order");
QUORLS_TILE_KINDS(QUORLS_TILE_ROW_CHECK)
#undef QUORLS_TILE_ROW_CHECK
#define QUORLS_TILE_COLUMNS_CHECK(name, drawn, shown, collides, blackout)                                          \
    static_assert(unsigned(columns_##name) == unsigned(row_##name),                                                  \
                  "tile kind table: the row " #name " stands elsewhere than in TileKindNumbers.h");                \
    static_assert(collides != water_with_switch || shown == waterfalls,                                             \
                  "tile kind table: the row " #name " is water with the switch, so it is drawn with waterfalls");
QUORLS_TILE_KIND_COLUMNS(QUORLS_TILE_COLUMNS_CHECK)
#undef QUORLS_TILE_COLUMNS_CHECK
// clang-format on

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
