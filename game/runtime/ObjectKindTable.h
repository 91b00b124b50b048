// What an object of each kind starts with: one row a kind of
// ObjectKindNumbers.h, in the same order (checked in ObjectKinds.cpp).
// Read through ObjectKinds.h by the few sources that need these columns
// (Entity's constructor, the factory, the room's loading), so a change of a
// column rebuilds only them. A reader expands only the columns it needs, so
// the sprite names here cost nothing where they are unknown.
//
// Columns:
//   name     the row's name in ObjectKindNumbers.h
//   made     built; marker: built, but keeps the kind 0xFFFF (a spawn point);
//            not_built: its records are skipped, only another object makes
//            it; prints("..."): built after printing the line
//   depth    the depth it starts with
//   sprite   &spr_...: the sprite it starts with, read at construction (some
//            sprites follow the galaxy); nullptr for none
//   hitbox   box_of(&spr_...): that sprite's box; box(left, top, w, h); no_box
//   visible  1 or 0
#pragma once

// clang-format off
#define QUORLS_OBJECT_KIND_COLUMNS(ROW) \
/*  name                made                             depth sprite               hitbox                      visible */ \
ROW(MINE,               built,                           0,    &spr_bomb,           box_of(&spr_bomb),          1) \
ROW(BLACKBLOCK,         built,                           1,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(PIZZABLOCK,         built,                           0,    &spr_pizzatime,      box_of(&spr_pizzatime),     1) \
ROW(VANTUBLACKBLOCK,    built,                           -10,  &spr_pizzatime,      box_of(&spr_pizzatime),     0) \
ROW(COLORSCREEN,        built,                           -2,   nullptr,             box(0, 0, 1, 1),            1) \
ROW(COLORSCREEN2,       built,                           -2,   nullptr,             box(0, 0, 1, 1),            1) \
ROW(PIZZASCREEN,        built,                           -10,  nullptr,             box(0, 0, 1, 1),            1) \
ROW(GLITCHPORTAL,       built,                           -3,   nullptr,             box_of(&spr_rock),          1) \
ROW(GLITCHWAVE,         built,                           -10,  nullptr,             box(0, 0, 10, 10),          1) \
ROW(GHOSTWAVE,          built,                           0,    nullptr,             box_of(&spr_rock),          1) \
ROW(GHOSTTRACE,         built,                           0,    nullptr,             box_of(&spr_rock),          1) \
ROW(NOISEBLOCK,         built,                           -5,   nullptr,             box_of(&spr_opendoor),      1) \
ROW(WHITEBLOCK,         built,                           0,    &spr_interiorbox,    box_of(&spr_interiorbox),   1) \
ROW(PIZZATRAIL,         built,                           0,    &spr_closeddoor,     box_of(&spr_closeddoor),    1) \
ROW(PIZZAEND,           prints("PIZZA END!"),            0,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(PIZZAA,             built,                           0,    &spr_PIZZAAAA,       box_of(&spr_PIZZAAAA),      1) \
ROW(Q,                  built,                           0,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(U,                  built,                           0,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(O,                  built,                           0,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(R,                  built,                           0,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(L,                  built,                           0,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(S,                  built,                           0,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(K,                  built,                           0,    nullptr,             box(0, 0, 1, 1),            1) \
ROW(PIZZAPRIZE,         built,                           0,    &spr_pizzatime,      box_of(&spr_pizzatime),     0) \
ROW(PIZZAMARKER,        built,                           -10,  &spr_pizzaHere,      box_of(&spr_pizzaHere),     1) \
ROW(BOATMARKER,         built,                           -10,  &spr_boatHere,       box_of(&spr_boatHere),      1) \
ROW(MARKERGRID,         built,                           -9,   &spr_pizzaGrid,      box_of(&spr_pizzaGrid),     1) \
ROW(HOUSEGRID,          built,                           -9,   &spr_pizzaHouse,     box_of(&spr_pizzaHouse),    1) \
ROW(LAFLOWER,           built,                           0,    &spr_flowr,          box_of(&spr_flowr),         1) \
ROW(YEAHFLOWER,         built,                           0,    &spr_yehflwr,        box_of(&spr_yehflwr),       1) \
ROW(GLITCHWARP,         built,                           -3,   nullptr,             box_of(&spr_rock),          1) \
ROW(HOOKSHOT,           built,                           0,    nullptr,             box_of(&spr_hook),          1) \
ROW(ROPELENGTH,         built,                           0,    &spr_rope,           box_of(&spr_rope),          1) \
ROW(INSTANTSHOT,        built,                           0,    nullptr,             box_of(&spr_hook),          1) \
ROW(INSTANTROPE,        not_built,                       0,    &spr_rope,           box_of(&spr_rope),          1) \
ROW(MAGICROPELENGTH,    built,                           0,    &spr_magicrope,      box_of(&spr_magicrope),     1) \
ROW(BIGEXPLOSION,       built,                           0,    &spr_explodecenter,  box_of(&spr_explodecenter), 1) \
ROW(SMALLEXPLOSION,     built,                           0,    &spr_smallexplode,   box_of(&spr_smallexplode),  1) \
ROW(MAGIC,              built,                           0,    nullptr,             box_of(&spr_magicblock),    1) \
ROW(GHOST,              built,                           0,    &spr_ghostfloat,     box_of(&spr_ghostfloat),    1) \
ROW(FERRY1,             marker,                          0,    nullptr,             no_box,                     1) \
ROW(FERRY2,             marker,                          0,    nullptr,             no_box,                     1) \
ROW(FERRY,              built,                           0,    &spr_boat,           box_of(&spr_boat),          1) \
ROW(SHINYFERRY1,        marker,                          0,    nullptr,             no_box,                     1) \
ROW(SHINYFERRY,         built,                           0,    &spr_boat,           box_of(&spr_boat),          1) \
ROW(LASERL,             built,                           0,    &spr_laserl,         box_of(&spr_laserl),        1) \
ROW(LASERR,             built,                           0,    &spr_laserr,         box_of(&spr_laserr),        1) \
ROW(LASERBIT,           built,                           0,    &spr_laserparticle,  box_of(&spr_laserparticle), 1) \
ROW(LETTER,             built,                           0,    nullptr,             box_of(&spr_font),          1) \
ROW(PLAYER1,            marker,                          0,    nullptr,             no_box,                     1) \
ROW(PLAYER2,            marker,                          0,    nullptr,             no_box,                     1) \
ROW(PLAYER3,            marker,                          0,    nullptr,             no_box,                     1) \
ROW(PLAYER4,            marker,                          0,    nullptr,             no_box,                     1) \
ROW(PLAYER5,            marker,                          0,    nullptr,             no_box,                     1) \
ROW(COMPUTER,           built,                           0,    &spr_compu,          box_of(&spr_compu),         1) \
ROW(TERMINAL,           built,                           -10,  nullptr,             no_box,                     1) \
ROW(DEADTERMINAL,       built,                           -10,  nullptr,             no_box,                     1) \
ROW(TELEPHONE,          built,                           0,    &spr_telemaphone,    box_of(&spr_telemaphone),   1) \
ROW(TELEPHONEAGAIN,     built,                           0,    &spr_telemaphone,    box_of(&spr_telemaphone),   1) \
ROW(TELEPHONECALL,      built,                           0,    nullptr,             no_box,                     1) \
ROW(VANTUCALL,          built,                           0,    nullptr,             no_box,                     1) \
ROW(VANTUATLAS,         prints("HELLO I AM VANTUATLAS"), -1,   &spr_DARKVANTU,      box_of(&spr_DARKVANTU),     1) \
ROW(WORDGATE,           built,                           0,    &spr_closeddoor,     box_of(&spr_closeddoor),    0) \
ROW(SPACEGATE,          built,                           0,    &spr_closeddoor,     box_of(&spr_closeddoor),    0) \
ROW(DOOR,               built,                           0,    nullptr,             box_of(&spr_opendoor),      1) \
ROW(HOUSEDOOR,          built,                           0,    nullptr,             box_of(&spr_opendoor),      1) \
ROW(SECRETDOOR,         built,                           1,    &spr_opendoor,       box_of(&spr_opendoor),      1) \
ROW(DIMENSIONDOOR,      built,                           1,    nullptr,             box_of(&spr_opendoor),      1) \
ROW(SCIENTIST1,         built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(SCIENTIST2,         built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(SCIENTIST3,         built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(SCIENTIST4,         built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(SCIENTISTK,         built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(ENDSCIENTIST,       built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(SCIENCESPEECH,      built,                           -10,  nullptr,             no_box,                     1) \
ROW(SCIENCESPEECH1,     built,                           -10,  nullptr,             no_box,                     1) \
ROW(SCIENCESPEECH2,     built,                           -10,  nullptr,             no_box,                     1) \
ROW(SCIENCESPEECH3,     built,                           -10,  nullptr,             no_box,                     1) \
ROW(SCIENCESPEECH4,     built,                           -10,  nullptr,             no_box,                     1) \
ROW(PIZZASPEECH,        built,                           -10,  nullptr,             no_box,                     1) \
ROW(FINALSCIENCESPEECH, built,                           -10,  nullptr,             no_box,                     1) \
ROW(SCULLY,             built,                           0,    &spr_sculls,         box_of(&spr_sculls),        1) \
ROW(FEEDME,             built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(WHATILIKE,          built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(PIZZA,              built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1) \
ROW(PIZZABACKGROUND,    built,                           -10,  nullptr,             box(0, 0, 1, 1),            1) \
ROW(PASTSELFBIT,        built,                           0,    &spr_laserparticle,  box_of(&spr_laserparticle), 1) \
ROW(UPLOADSELFBIT,      built,                           -10,  &spr_laserparticle,  box_of(&spr_laserparticle), 1) \
ROW(UPLOADINGBIT,       built,                           -10,  &spr_laserparticle,  box_of(&spr_laserparticle), 1) \
ROW(GHOSTBIT,           built,                           0,    &spr_GHOSTBLAST2,    box_of(&spr_GHOSTBLAST2),   1) \
ROW(GHOSTBLAST,         built,                           0,    &spr_GHOSTBLAST,     box_of(&spr_GHOSTBLAST),    1) \
ROW(PASTSELF,           built,                           -10,  &spr_deathscientist, no_box,                     1) \
ROW(UPLOADSELF,         built,                           -10,  &spr_upload,         no_box,                     1) \
ROW(PLAYER,             built,                           0,    &spr_scientist,      box_of(&spr_scientist),     1)
// clang-format on
