// The table of tile kinds: one row a tile kind of the room files that has a
// meaning, in kind order. Every other table of tiles is made from it: the
// TILE_ constants, the room editors' names and the predicates (TileKinds.h)
// and the drawing of the tiles (TileDrawing.cpp). A reader expands only the
// columns it needs, so the sprite names here cost nothing where they are
// unknown. Kinds without a row (4671 to 4677, above 4710) are drawn as
// nothing and collide as none; collision queries on a plain kind still
// match them.
//
// Columns:
//   name       the constant's name after TILE_
//   kind       the number of the room files
//   editor     our room editors' name of the tile
//   gm         yes: a GameMaker instance of that name stands for the tile
//   drawn      nothing; plain(&sprite): drawn with the frame it has;
//              animated(&sprite, tick3 or tick6): frame by that ticker;
//              animated_pair(&sprite, &over, tick6): both, the second on top;
//              frame(&sheet, n): frame n of a sheet
//   switch     always, or drawn only while that switch is on: ladders
//              (_GLOBAL_ladders), waterfalls (_GLOBAL_waterfalls)
//   collision  none, solid, water, water_with_switch (water only while the
//              waterfall switch is on), escalator
//   blackout   yes: in the dark world's blackout set (covered by a pizza
//              block, drawn as noise)
#pragma once

// clang-format off
#define QUORLS_TILE_KINDS(ROW) \
/*  name                   kind   editor                    gm    drawn                                               switch       collision           blackout */ \
ROW(EMPTY,                 4660,  "empty",                  no,   nothing,                                            always,      none,               no) \
ROW(INTERIOR_CENTER,       4661,  "interiors_center",       no,   plain(&tile_interiorwall_center),                   always,      solid,              yes) \
ROW(INTERIOR_LEFT,         4662,  "interiors_left",         no,   plain(&tile_interiorwall_left),                     always,      solid,              yes) \
ROW(INTERIOR_RIGHT,        4663,  "interiors_right",        no,   plain(&tile_interiorwall_right),                    always,      solid,              yes) \
ROW(INTERIOR_TOP,          4664,  "interiors_top",          no,   plain(&tile_interiorwall_top),                      always,      solid,              yes) \
ROW(INTERIOR_BOTTOM,       4665,  "interiors_bottom",       no,   plain(&tile_interiorwall_bottom),                   always,      solid,              yes) \
ROW(INTERIOR_TOPLEFT,      4666,  "interiors_topleft",      no,   plain(&tile_interiorwall_topleft),                  always,      solid,              yes) \
ROW(INTERIOR_TOPRIGHT,     4667,  "interiors_topright",     no,   plain(&tile_interiorwall_topright),                 always,      solid,              yes) \
ROW(INTERIOR_BOTTOMLEFT,   4668,  "interiors_bottomleft",   no,   plain(&tile_interiorwall_bottomleft),               always,      solid,              yes) \
ROW(INTERIOR_BOTTOMRIGHT,  4669,  "interiors_bottomright",  no,   plain(&tile_interiorwall_bottomright),              always,      solid,              yes) \
ROW(LADDER,                4670,  "laddersection",          yes,  animated(&spr_ladder, tick3),                       ladders,     escalator,          no) \
ROW(WATERFALL,             4678,  "waterfalls",             yes,  animated(&spr_waterfall, tick6),                    waterfalls,  water_with_switch,  no) \
ROW(WATERSPLASH,           4679,  "watersplash",            yes,  animated_pair(&spr_waterfall, &spr_splash, tick6),  waterfalls,  water_with_switch,  no) \
ROW(WATERSURFACE,          4680,  "watersurface",           yes,  animated(&spr_water, tick6),                        always,      water,              no) \
ROW(INVISIBLEWATER,        4681,  "invisiblewater",         yes,  nothing,                                            always,      water,              no) \
ROW(BLOCK,                 4682,  "block",                  yes,  plain(&spr_rock),                                   always,      solid,              yes) \
ROW(VASE,                  4683,  "vase",                   yes,  plain(&spr_jar),                                    always,      solid,              yes) \
ROW(SLIMEFALL,             4684,  "slimefalls",             yes,  animated(&spr_slimefall, tick6),                    waterfalls,  water_with_switch,  no) \
ROW(SLIMESPLASH,           4685,  "slimesplash",            yes,  animated_pair(&spr_slimefall, &spr_splat, tick6),   waterfalls,  water_with_switch,  no) \
ROW(SLIMESURFACE,          4686,  "slimesurface",           yes,  animated(&spr_slime, tick6),                        always,      water,              no) \
ROW(CLOD,                  4687,  "clod",                   yes,  plain(&spr_blob),                                   always,      solid,              yes) \
ROW(LUMP,                  4688,  "lump",                   yes,  plain(&spr_dirt),                                   always,      solid,              yes) \
ROW(GRAVE,                 4689,  "grave",                  yes,  plain(&spr_headstone),                              always,      solid,              yes) \
ROW(HOUSE0,                4690,  "house0",                 no,   frame(&tile_house, 0),                              always,      none,               no) \
ROW(HOUSE1,                4691,  "house1",                 no,   frame(&tile_house, 1),                              always,      none,               no) \
ROW(HOUSE2,                4692,  "house2",                 no,   frame(&tile_house, 2),                              always,      none,               no) \
ROW(HOUSE3,                4693,  "house3",                 no,   frame(&tile_house, 3),                              always,      none,               no) \
ROW(HOUSE4,                4694,  "house4",                 no,   frame(&tile_house, 4),                              always,      none,               no) \
ROW(HOUSE5,                4695,  "house5",                 no,   frame(&tile_house, 5),                              always,      none,               no) \
ROW(HOUSE6,                4696,  "house6",                 no,   frame(&tile_house, 6),                              always,      none,               no) \
ROW(HOUSE7,                4697,  "house7",                 no,   frame(&tile_house, 7),                              always,      none,               no) \
ROW(HOUSE8,                4698,  "house8",                 no,   frame(&tile_house, 8),                              always,      none,               no) \
ROW(MULDER0,               4699,  "mulders0",               no,   frame(&tile_mulder, 0),                             always,      none,               yes) \
ROW(MULDER1,               4700,  "mulders1",               no,   frame(&tile_mulder, 1),                             always,      none,               yes) \
ROW(MULDER2,               4701,  "mulders2",               no,   frame(&tile_mulder, 2),                             always,      none,               yes) \
ROW(MULDER3,               4702,  "mulders3",               no,   frame(&tile_mulder, 3),                             always,      none,               yes) \
ROW(MULDER4,               4703,  "mulders4",               no,   frame(&tile_mulder, 4),                             always,      none,               yes) \
ROW(MULDER5,               4704,  "mulders5",               no,   frame(&tile_mulder, 5),                             always,      none,               yes) \
ROW(MULDER6,               4705,  "mulders6",               no,   frame(&tile_mulder, 6),                             always,      none,               yes) \
ROW(MULDER7,               4706,  "mulders7",               no,   frame(&tile_mulder, 7),                             always,      none,               yes) \
ROW(MULDER8,               4707,  "mulders8",               no,   frame(&tile_mulder, 8),                             always,      none,               yes) \
ROW(MULDER9,               4708,  "mulders9",               no,   frame(&tile_mulder, 9),                             always,      none,               yes) \
ROW(MULDER10,              4709,  "mulders10",              no,   frame(&tile_mulder, 10),                            always,      none,               yes) \
ROW(MULDER11,              4710,  "mulders11",              no,   frame(&tile_mulder, 11),                            always,      none,               yes)
// clang-format on
