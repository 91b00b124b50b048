// The tile kinds of the room files that have a meaning, by name and number:
// one row a kind, in kind order, with the room editors' name. The numbers
// are fixed by the room format, so this list changes only when a kind is
// added or renamed; how a kind is drawn and collides is in TileKindTable.h,
// which only the sources that read it include. Kinds without a row (4671 to
// 4677, above 4710) are drawn as nothing and collide as none. Depends on
// nothing.
//
// Columns:
//   name       the constant's name after TILE_
//   kind       the number of the room files
//   editor     our room editors' name of the tile
//   gm         yes: a GameMaker instance of that name stands for the tile
#pragma once

// clang-format off
#define QUORLS_TILE_KINDS(ROW) \
/*  name                  kind  editor                   gm */ \
ROW(EMPTY,                4660, "empty",                 no) \
ROW(INTERIOR_CENTER,      4661, "interiors_center",      no) \
ROW(INTERIOR_LEFT,        4662, "interiors_left",        no) \
ROW(INTERIOR_RIGHT,       4663, "interiors_right",       no) \
ROW(INTERIOR_TOP,         4664, "interiors_top",         no) \
ROW(INTERIOR_BOTTOM,      4665, "interiors_bottom",      no) \
ROW(INTERIOR_TOPLEFT,     4666, "interiors_topleft",     no) \
ROW(INTERIOR_TOPRIGHT,    4667, "interiors_topright",    no) \
ROW(INTERIOR_BOTTOMLEFT,  4668, "interiors_bottomleft",  no) \
ROW(INTERIOR_BOTTOMRIGHT, 4669, "interiors_bottomright", no) \
ROW(LADDER,               4670, "laddersection",         yes) \
ROW(WATERFALL,            4678, "waterfalls",            yes) \
ROW(WATERSPLASH,          4679, "watersplash",           yes) \
ROW(WATERSURFACE,         4680, "watersurface",          yes) \
ROW(INVISIBLEWATER,       4681, "invisiblewater",        yes) \
ROW(BLOCK,                4682, "block",                 yes) \
ROW(VASE,                 4683, "vase",                  yes) \
ROW(SLIMEFALL,            4684, "slimefalls",            yes) \
ROW(SLIMESPLASH,          4685, "slimesplash",           yes) \
ROW(SLIMESURFACE,         4686, "slimesurface",          yes) \
ROW(CLOD,                 4687, "clod",                  yes) \
ROW(LUMP,                 4688, "lump",                  yes) \
ROW(GRAVE,                4689, "grave",                 yes) \
ROW(HOUSE0,               4690, "house0",                no) \
ROW(HOUSE1,               4691, "house1",                no) \
ROW(HOUSE2,               4692, "house2",                no) \
ROW(HOUSE3,               4693, "house3",                no) \
ROW(HOUSE4,               4694, "house4",                no) \
ROW(HOUSE5,               4695, "house5",                no) \
ROW(HOUSE6,               4696, "house6",                no) \
ROW(HOUSE7,               4697, "house7",                no) \
ROW(HOUSE8,               4698, "house8",                no) \
ROW(MULDER0,              4699, "mulders0",              no) \
ROW(MULDER1,              4700, "mulders1",              no) \
ROW(MULDER2,              4701, "mulders2",              no) \
ROW(MULDER3,              4702, "mulders3",              no) \
ROW(MULDER4,              4703, "mulders4",              no) \
ROW(MULDER5,              4704, "mulders5",              no) \
ROW(MULDER6,              4705, "mulders6",              no) \
ROW(MULDER7,              4706, "mulders7",              no) \
ROW(MULDER8,              4707, "mulders8",              no) \
ROW(MULDER9,              4708, "mulders9",              no) \
ROW(MULDER10,             4709, "mulders10",             no) \
ROW(MULDER11,             4710, "mulders11",             no)
// clang-format on

#define QUORLS_TILE_CONSTANT(name, kind, ...) constexpr unsigned short TILE_##name = kind;
QUORLS_TILE_KINDS(QUORLS_TILE_CONSTANT)
#undef QUORLS_TILE_CONSTANT

namespace tile_kind_numbers {
#define QUORLS_TILE_NUMBER(name, kind, ...) kind,
inline constexpr unsigned short KINDS[] = {QUORLS_TILE_KINDS(QUORLS_TILE_NUMBER)};
#undef QUORLS_TILE_NUMBER
constexpr unsigned ROW_COUNT = sizeof(KINDS) / sizeof(KINDS[0]);
}  // namespace tile_kind_numbers

// The empty cell (the first row), the first kind after it and the last kind
// with a meaning.
static_assert(tile_kind_numbers::KINDS[0] == TILE_EMPTY,
              "the tile kind list begins with the empty cell");
constexpr unsigned short TILE_FIRST_KIND = tile_kind_numbers::KINDS[1];
constexpr unsigned short TILE_LAST_KIND =
    tile_kind_numbers::KINDS[tile_kind_numbers::ROW_COUNT - 1];
