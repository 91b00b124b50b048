// How each tile kind is drawn and collides: one row a kind of
// TileKindNumbers.h, in the same order (checked in TileKinds.h). Read
// through TileKinds.h by the few sources that need these columns (collision,
// the dark world, the room tools) and by the tile drawing, so a change of a
// column rebuilds only them. A reader expands only the columns it needs, so
// the sprite names here cost nothing where they are unknown. Collision
// queries on a plain kind still match kinds without a row.
//
// Columns:
//   name       the row's name in TileKindNumbers.h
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
#define QUORLS_TILE_KIND_COLUMNS(ROW) \
/*  name                  drawn                                              switch      collision          blackout */ \
ROW(EMPTY,                nothing,                                           always,     none,              no) \
ROW(INTERIOR_CENTER,      plain(&tile_interiorwall_center),                  always,     solid,             yes) \
ROW(INTERIOR_LEFT,        plain(&tile_interiorwall_left),                    always,     solid,             yes) \
ROW(INTERIOR_RIGHT,       plain(&tile_interiorwall_right),                   always,     solid,             yes) \
ROW(INTERIOR_TOP,         plain(&tile_interiorwall_top),                     always,     solid,             yes) \
ROW(INTERIOR_BOTTOM,      plain(&tile_interiorwall_bottom),                  always,     solid,             yes) \
ROW(INTERIOR_TOPLEFT,     plain(&tile_interiorwall_topleft),                 always,     solid,             yes) \
ROW(INTERIOR_TOPRIGHT,    plain(&tile_interiorwall_topright),                always,     solid,             yes) \
ROW(INTERIOR_BOTTOMLEFT,  plain(&tile_interiorwall_bottomleft),              always,     solid,             yes) \
ROW(INTERIOR_BOTTOMRIGHT, plain(&tile_interiorwall_bottomright),             always,     solid,             yes) \
ROW(LADDER,               animated(&spr_ladder, tick3),                      ladders,    escalator,         no) \
ROW(WATERFALL,            animated(&spr_waterfall, tick6),                   waterfalls, water_with_switch, no) \
ROW(WATERSPLASH,          animated_pair(&spr_waterfall, &spr_splash, tick6), waterfalls, water_with_switch, no) \
ROW(WATERSURFACE,         animated(&spr_water, tick6),                       always,     water,             no) \
ROW(INVISIBLEWATER,       nothing,                                           always,     water,             no) \
ROW(BLOCK,                plain(&spr_rock),                                  always,     solid,             yes) \
ROW(VASE,                 plain(&spr_jar),                                   always,     solid,             yes) \
ROW(SLIMEFALL,            animated(&spr_slimefall, tick6),                   waterfalls, water_with_switch, no) \
ROW(SLIMESPLASH,          animated_pair(&spr_slimefall, &spr_splat, tick6),  waterfalls, water_with_switch, no) \
ROW(SLIMESURFACE,         animated(&spr_slime, tick6),                       always,     water,             no) \
ROW(CLOD,                 plain(&spr_blob),                                  always,     solid,             yes) \
ROW(LUMP,                 plain(&spr_dirt),                                  always,     solid,             yes) \
ROW(GRAVE,                plain(&spr_headstone),                             always,     solid,             yes) \
ROW(HOUSE0,               frame(&tile_house, 0),                             always,     none,              no) \
ROW(HOUSE1,               frame(&tile_house, 1),                             always,     none,              no) \
ROW(HOUSE2,               frame(&tile_house, 2),                             always,     none,              no) \
ROW(HOUSE3,               frame(&tile_house, 3),                             always,     none,              no) \
ROW(HOUSE4,               frame(&tile_house, 4),                             always,     none,              no) \
ROW(HOUSE5,               frame(&tile_house, 5),                             always,     none,              no) \
ROW(HOUSE6,               frame(&tile_house, 6),                             always,     none,              no) \
ROW(HOUSE7,               frame(&tile_house, 7),                             always,     none,              no) \
ROW(HOUSE8,               frame(&tile_house, 8),                             always,     none,              no) \
ROW(MULDER0,              frame(&tile_mulder, 0),                            always,     none,              yes) \
ROW(MULDER1,              frame(&tile_mulder, 1),                            always,     none,              yes) \
ROW(MULDER2,              frame(&tile_mulder, 2),                            always,     none,              yes) \
ROW(MULDER3,              frame(&tile_mulder, 3),                            always,     none,              yes) \
ROW(MULDER4,              frame(&tile_mulder, 4),                            always,     none,              yes) \
ROW(MULDER5,              frame(&tile_mulder, 5),                            always,     none,              yes) \
ROW(MULDER6,              frame(&tile_mulder, 6),                            always,     none,              yes) \
ROW(MULDER7,              frame(&tile_mulder, 7),                            always,     none,              yes) \
ROW(MULDER8,              frame(&tile_mulder, 8),                            always,     none,              yes) \
ROW(MULDER9,              frame(&tile_mulder, 9),                            always,     none,              yes) \
ROW(MULDER10,             frame(&tile_mulder, 10),                           always,     none,              yes) \
ROW(MULDER11,             frame(&tile_mulder, 11),                           always,     none,              yes)
// clang-format on
