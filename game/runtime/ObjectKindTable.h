// The registry of object kinds: one row a kind of the room files, in kind
// order. Every other table of kinds is made from it: the KIND_ constants
// (ObjectKinds.h), the room editors' names (RoomObjectNames.cpp), what an
// object of the kind starts with (ObjectKinds.cpp, read by Entity's
// constructor) and the class the factory builds (game/runtime/ObjectFactory).
// A reader expands only the columns it needs, so the class and sprite names
// here cost nothing where they are unknown.
//
// Columns:
//   name     the constant's name after KIND_
//   kind     the number of the room files (1 to KIND_LAST_OBJECT)
//   class    the class the factory constructs
//   editor   the room editors' object name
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
#define QUORLS_OBJECT_KINDS(ROW) \
/*  name                kind class                   editor                made                       depth sprite                 hitbox                   visible */ \
ROW(MINE,                  1, obj_mine,               "mine",               built,                     0,    &spr_bomb,            box_of(&spr_bomb),           1) \
ROW(BLACKBLOCK,            2, obj_BLACKBLOCK,         "BLACKBLOCK",         built,                     1,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(PIZZABLOCK,            3, obj_pizzablock,         "pizzablock",         built,                     0,    &spr_pizzatime,       box_of(&spr_pizzatime),      1) \
ROW(VANTUBLACKBLOCK,       4, obj_VANTUBLACKBLOCK,    "VANTUBLACKBLOCK",    built,                   -10,    &spr_pizzatime,       box_of(&spr_pizzatime),      0) \
ROW(COLORSCREEN,           5, obj_colorscreen,        "colorscreen",        built,                    -2,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(COLORSCREEN2,          6, obj_colorscreen2,       "colorscreen2",       built,                    -2,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(PIZZASCREEN,           7, obj_pizzascreen,        "pizzascreen",        built,                   -10,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(GLITCHPORTAL,          8, obj_glitchportal,       "glitchportal",       built,                    -3,    nullptr,              box_of(&spr_rock),           1) \
ROW(GLITCHWAVE,            9, obj_glitchwave,         "glitchwave",         built,                   -10,    nullptr,              box(0, 0, 10, 10),           1) \
ROW(GHOSTWAVE,            10, obj_ghostwave,          "ghostwave",          built,                     0,    nullptr,              box_of(&spr_rock),           1) \
ROW(GHOSTTRACE,           11, obj_ghosttrace,         "ghosttrace",         built,                     0,    nullptr,              box_of(&spr_rock),           1) \
ROW(NOISEBLOCK,           12, obj_NOISEBLOCK,         "NOISEBLOCK",         built,                    -5,    nullptr,              box_of(&spr_opendoor),       1) \
ROW(WHITEBLOCK,           13, obj_WHITEBLOCK,         "WHITEBLOCK",         built,                     0,    &spr_interiorbox,     box_of(&spr_interiorbox),    1) \
ROW(PIZZATRAIL,           14, obj_pizzatrail,         "pizzatrail",         built,                     0,    &spr_closeddoor,      box_of(&spr_closeddoor),     1) \
ROW(PIZZAEND,             15, obj_PIZZAEND,           "PIZZAEND",           prints("PIZZA END!"),      0,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(PIZZAA,               16, obj_PIZZAA,             "PIZZAA",             built,                     0,    &spr_PIZZAAAA,        box_of(&spr_PIZZAAAA),       1) \
ROW(Q,                    17, obj_Q,                  "F",                  built,                     0,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(U,                    18, obj_U,                  "J",                  built,                     0,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(O,                    19, obj_O,                  "O",                  built,                     0,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(R,                    20, obj_R,                  "R",                  built,                     0,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(L,                    21, obj_L,                  "D",                  built,                     0,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(S,                    22, obj_S,                  "S",                  built,                     0,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(K,                    23, obj_K,                  "K",                  built,                     0,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(PIZZAPRIZE,           24, obj_pizzaprize,         "pizzaprize",         built,                     0,    &spr_pizzatime,       box_of(&spr_pizzatime),      0) \
ROW(PIZZAMARKER,          25, obj_pizzaMarker,        "pizzaMarker",        built,                   -10,    &spr_pizzaHere,       box_of(&spr_pizzaHere),      1) \
ROW(BOATMARKER,           26, obj_boatMarker,         "boatMarker",         built,                   -10,    &spr_boatHere,        box_of(&spr_boatHere),       1) \
ROW(MARKERGRID,           27, obj_markerGrid,         "markerGrid",         built,                    -9,    &spr_pizzaGrid,       box_of(&spr_pizzaGrid),      1) \
ROW(HOUSEGRID,            28, obj_houseGrid,          "houseGrid",          built,                    -9,    &spr_pizzaHouse,      box_of(&spr_pizzaHouse),     1) \
ROW(LAFLOWER,             29, obj_laflower,           "laflower",           built,                     0,    &spr_flowr,           box_of(&spr_flowr),          1) \
ROW(YEAHFLOWER,           30, obj_yeahflower,         "yeahflower",         built,                     0,    &spr_yehflwr,         box_of(&spr_yehflwr),        1) \
ROW(GLITCHWARP,           31, obj_glitchwarp,         "glitchwarp",         built,                    -3,    nullptr,              box_of(&spr_rock),           1) \
ROW(HOOKSHOT,             32, obj_hookshot,           "hookshot",           built,                     0,    nullptr,              box_of(&spr_hook),           1) \
ROW(ROPELENGTH,           33, obj_ropelength,         "ropelength",         built,                     0,    &spr_rope,            box_of(&spr_rope),           1) \
ROW(INSTANTSHOT,          34, obj_instantshot,        "instantshot",        built,                     0,    nullptr,              box_of(&spr_hook),           1) \
ROW(INSTANTROPE,          35, obj_instantrope,        "instantrope",        not_built,                 0,    &spr_rope,            box_of(&spr_rope),           1) \
ROW(MAGICROPELENGTH,      36, obj_magicropelength,    "magicropelength",    built,                     0,    &spr_magicrope,       box_of(&spr_magicrope),      1) \
ROW(BIGEXPLOSION,         37, obj_bigexplosion,       "bigexplosion",       built,                     0,    &spr_explodecenter,   box_of(&spr_explodecenter),  1) \
ROW(SMALLEXPLOSION,       38, obj_smallexplosion,     "smallexplosion",     built,                     0,    &spr_smallexplode,    box_of(&spr_smallexplode),   1) \
ROW(MAGIC,                39, obj_magic,              "magic",              built,                     0,    nullptr,              box_of(&spr_magicblock),     1) \
ROW(GHOST,                40, obj_ghost,              "ghost",              built,                     0,    &spr_ghostfloat,      box_of(&spr_ghostfloat),     1) \
ROW(FERRY1,               41, obj_ferry1,             "ferry1",             marker,                    0,    nullptr,              no_box,                      1) \
ROW(FERRY2,               42, obj_ferry2,             "ferry2",             marker,                    0,    nullptr,              no_box,                      1) \
ROW(FERRY,                43, obj_ferry,              "ferry",              built,                     0,    &spr_boat,            box_of(&spr_boat),           1) \
ROW(SHINYFERRY1,          44, obj_shinyferry1,        "shinyferry1",        marker,                    0,    nullptr,              no_box,                      1) \
ROW(SHINYFERRY,           45, obj_shinyferry,         "shinyferry",         built,                     0,    &spr_boat,            box_of(&spr_boat),           1) \
ROW(LASERL,               46, obj_laserL,             "laserL",             built,                     0,    &spr_laserl,          box_of(&spr_laserl),         1) \
ROW(LASERR,               47, obj_laserR,             "laserR",             built,                     0,    &spr_laserr,          box_of(&spr_laserr),         1) \
ROW(LASERBIT,             48, obj_laserbit,           "laserbit",           built,                     0,    &spr_laserparticle,   box_of(&spr_laserparticle),  1) \
ROW(LETTER,               49, obj_letter,             "letter",             built,                     0,    nullptr,              box_of(&spr_font),           1) \
ROW(PLAYER1,              50, obj_player1,            "player1",            marker,                    0,    nullptr,              no_box,                      1) \
ROW(PLAYER2,              51, obj_player2,            "player2",            marker,                    0,    nullptr,              no_box,                      1) \
ROW(PLAYER3,              52, obj_player3,            "player3",            marker,                    0,    nullptr,              no_box,                      1) \
ROW(PLAYER4,              53, obj_player4,            "player4",            marker,                    0,    nullptr,              no_box,                      1) \
ROW(PLAYER5,              54, obj_player5,            "player5",            marker,                    0,    nullptr,              no_box,                      1) \
ROW(COMPUTER,             55, obj_computer,           "computer",           built,                     0,    &spr_compu,           box_of(&spr_compu),          1) \
ROW(TERMINAL,             56, obj_terminal,           "terminal",           built,                   -10,    nullptr,              no_box,                      1) \
ROW(DEADTERMINAL,         57, obj_DEADTERMINAL,       "DEADTERMINAL",       built,                   -10,    nullptr,              no_box,                      1) \
ROW(TELEPHONE,            58, obj_telephone,          "telephone",          built,                     0,    &spr_telemaphone,     box_of(&spr_telemaphone),    1) \
ROW(TELEPHONEAGAIN,       59, obj_telephoneagain,     "telephoneagain",     built,                     0,    &spr_telemaphone,     box_of(&spr_telemaphone),    1) \
ROW(TELEPHONECALL,        60, obj_telephonecall,      "telephonecall",      built,                     0,    nullptr,              no_box,                      1) \
ROW(VANTUCALL,            61, obj_VANTUcall,          "VANTUcall",          built,                     0,    nullptr,              no_box,                      1) \
ROW(VANTUATLAS,           62, obj_VANTUatlas,         "VANTUATLAS",         prints("HELLO I AM VANTUATLAS"), -1, &spr_DARKVANTU,  box_of(&spr_DARKVANTU),      1) \
ROW(WORDGATE,             63, obj_wordgate,           "wordgate",           built,                     0,    &spr_closeddoor,      box_of(&spr_closeddoor),     0) \
ROW(SPACEGATE,            64, obj_spacegate,          "spacegate",          built,                     0,    &spr_closeddoor,      box_of(&spr_closeddoor),     0) \
ROW(DOOR,                 65, obj_door,               "door",               built,                     0,    nullptr,              box_of(&spr_opendoor),       1) \
ROW(HOUSEDOOR,            66, obj_housedoor,          "housedoor",          built,                     0,    nullptr,              box_of(&spr_opendoor),       1) \
ROW(SECRETDOOR,           67, obj_secretdoor,         "secretdoor",         built,                     1,    &spr_opendoor,        box_of(&spr_opendoor),       1) \
ROW(DIMENSIONDOOR,        68, obj_dimensiondoor,      "dimensiondoor",      built,                     1,    nullptr,              box_of(&spr_opendoor),       1) \
ROW(SCIENTIST1,           69, obj_scientist1,         "scientist1",         built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(SCIENTIST2,           70, obj_scientist2,         "scientist2",         built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(SCIENTIST3,           71, obj_scientist3,         "scientist3",         built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(SCIENTIST4,           72, obj_scientist4,         "scientist4",         built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(SCIENTISTK,           73, obj_scientistK,         "scientistK",         built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(ENDSCIENTIST,         74, obj_ENDSCIENTIST,       "ENDSCIENTIST",       built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(SCIENCESPEECH,        75, obj_sciencespeech,      "sciencespeech",      built,                   -10,    nullptr,              no_box,                      1) \
ROW(SCIENCESPEECH1,       76, obj_sciencespeech1,     "sciencespeech1",     built,                   -10,    nullptr,              no_box,                      1) \
ROW(SCIENCESPEECH2,       77, obj_sciencespeech2,     "sciencespeech2",     built,                   -10,    nullptr,              no_box,                      1) \
ROW(SCIENCESPEECH3,       78, obj_sciencespeech3,     "sciencespeech3",     built,                   -10,    nullptr,              no_box,                      1) \
ROW(SCIENCESPEECH4,       79, obj_sciencespeech4,     "sciencespeech4",     built,                   -10,    nullptr,              no_box,                      1) \
ROW(PIZZASPEECH,          80, obj_pizzaspeech,        "pizzaspeech",        built,                   -10,    nullptr,              no_box,                      1) \
ROW(FINALSCIENCESPEECH,   81, obj_finalsciencespeech, "finalsciencespeech", built,                   -10,    nullptr,              no_box,                      1) \
ROW(SCULLY,               82, obj_scully,             "scully",             built,                     0,    &spr_sculls,          box_of(&spr_sculls),         1) \
ROW(FEEDME,               83, obj_feedme,             "feedme",             built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(WHATILIKE,            84, obj_whatilike,          "whatilike",          built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(PIZZA,                85, obj_pizza,              "pizza",              built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1) \
ROW(PIZZABACKGROUND,      86, obj_pizzaBackground,    "pizzaBackground",    built,                   -10,    nullptr,              box(0, 0, 1, 1),             1) \
ROW(PASTSELFBIT,          87, obj_pastSelfBit,        "pastSelfBit",        built,                     0,    &spr_laserparticle,   box_of(&spr_laserparticle),  1) \
ROW(UPLOADSELFBIT,        88, obj_uploadSelfBit,      "uploadSelfBit",      built,                   -10,    &spr_laserparticle,   box_of(&spr_laserparticle),  1) \
ROW(UPLOADINGBIT,         89, obj_uploadingBit,       "uploadingBit",       built,                   -10,    &spr_laserparticle,   box_of(&spr_laserparticle),  1) \
ROW(GHOSTBIT,             90, obj_ghostBit,           "ghostBit",           built,                     0,    &spr_GHOSTBLAST2,     box_of(&spr_GHOSTBLAST2),    1) \
ROW(GHOSTBLAST,           91, obj_ghostBlast,         "ghostBlast",         built,                     0,    &spr_GHOSTBLAST,      box_of(&spr_GHOSTBLAST),     1) \
ROW(PASTSELF,             92, obj_pastSelf,           "pastSelf",           built,                   -10,    &spr_deathscientist,  no_box,                      1) \
ROW(UPLOADSELF,           93, obj_uploadSelf,         "uploadSelf",         built,                   -10,    &spr_upload,          no_box,                      1) \
ROW(PLAYER,               94, obj_player,             "player",             built,                     0,    &spr_scientist,       box_of(&spr_scientist),      1)
// clang-format on
