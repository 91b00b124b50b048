// The object kinds of the room files, by name and number: one row a kind,
// in kind order, with the class the factory builds and the room editors'
// name. The numbers are fixed by the room format, so this list changes only
// when a kind is added or renamed; what an object of a kind starts with is
// in ObjectKindTable.h, which only the sources that read it include. The
// build reads the class column to include every class's header in the
// factory (cmake/QuorlsObjectClasses.cmake). Depends on nothing.
//
// Columns:
//   name     the constant's name after KIND_
//   kind     the number of the room files (1 to KIND_LAST_OBJECT)
//   class    the class the factory constructs
//   editor   the room editors' object name
#pragma once

// clang-format off
#define QUORLS_OBJECT_KINDS(ROW) \
/*  name                kind class                   editor */ \
ROW(MINE,               1,   obj_mine,               "mine") \
ROW(BLACKBLOCK,         2,   obj_BLACKBLOCK,         "BLACKBLOCK") \
ROW(PIZZABLOCK,         3,   obj_pizzablock,         "pizzablock") \
ROW(VANTUBLACKBLOCK,    4,   obj_VANTUBLACKBLOCK,    "VANTUBLACKBLOCK") \
ROW(COLORSCREEN,        5,   obj_colorscreen,        "colorscreen") \
ROW(COLORSCREEN2,       6,   obj_colorscreen2,       "colorscreen2") \
ROW(PIZZASCREEN,        7,   obj_pizzascreen,        "pizzascreen") \
ROW(GLITCHPORTAL,       8,   obj_glitchportal,       "glitchportal") \
ROW(GLITCHWAVE,         9,   obj_glitchwave,         "glitchwave") \
ROW(GHOSTWAVE,          10,  obj_ghostwave,          "ghostwave") \
ROW(GHOSTTRACE,         11,  obj_ghosttrace,         "ghosttrace") \
ROW(NOISEBLOCK,         12,  obj_NOISEBLOCK,         "NOISEBLOCK") \
ROW(WHITEBLOCK,         13,  obj_WHITEBLOCK,         "WHITEBLOCK") \
ROW(PIZZATRAIL,         14,  obj_pizzatrail,         "pizzatrail") \
ROW(PIZZAEND,           15,  obj_PIZZAEND,           "PIZZAEND") \
ROW(PIZZAA,             16,  obj_PIZZAA,             "PIZZAA") \
ROW(Q,                  17,  obj_Q,                  "F") \
ROW(U,                  18,  obj_U,                  "J") \
ROW(O,                  19,  obj_O,                  "O") \
ROW(R,                  20,  obj_R,                  "R") \
ROW(L,                  21,  obj_L,                  "D") \
ROW(S,                  22,  obj_S,                  "S") \
ROW(K,                  23,  obj_K,                  "K") \
ROW(PIZZAPRIZE,         24,  obj_pizzaprize,         "pizzaprize") \
ROW(PIZZAMARKER,        25,  obj_pizzaMarker,        "pizzaMarker") \
ROW(BOATMARKER,         26,  obj_boatMarker,         "boatMarker") \
ROW(MARKERGRID,         27,  obj_markerGrid,         "markerGrid") \
ROW(HOUSEGRID,          28,  obj_houseGrid,          "houseGrid") \
ROW(LAFLOWER,           29,  obj_laflower,           "laflower") \
ROW(YEAHFLOWER,         30,  obj_yeahflower,         "yeahflower") \
ROW(GLITCHWARP,         31,  obj_glitchwarp,         "glitchwarp") \
ROW(HOOKSHOT,           32,  obj_hookshot,           "hookshot") \
ROW(ROPELENGTH,         33,  obj_ropelength,         "ropelength") \
ROW(INSTANTSHOT,        34,  obj_instantshot,        "instantshot") \
ROW(INSTANTROPE,        35,  obj_instantrope,        "instantrope") \
ROW(MAGICROPELENGTH,    36,  obj_magicropelength,    "magicropelength") \
ROW(BIGEXPLOSION,       37,  obj_bigexplosion,       "bigexplosion") \
ROW(SMALLEXPLOSION,     38,  obj_smallexplosion,     "smallexplosion") \
ROW(MAGIC,              39,  obj_magic,              "magic") \
ROW(GHOST,              40,  obj_ghost,              "ghost") \
ROW(FERRY1,             41,  obj_ferry1,             "ferry1") \
ROW(FERRY2,             42,  obj_ferry2,             "ferry2") \
ROW(FERRY,              43,  obj_ferry,              "ferry") \
ROW(SHINYFERRY1,        44,  obj_shinyferry1,        "shinyferry1") \
ROW(SHINYFERRY,         45,  obj_shinyferry,         "shinyferry") \
ROW(LASERL,             46,  obj_laserL,             "laserL") \
ROW(LASERR,             47,  obj_laserR,             "laserR") \
ROW(LASERBIT,           48,  obj_laserbit,           "laserbit") \
ROW(LETTER,             49,  obj_letter,             "letter") \
ROW(PLAYER1,            50,  obj_player1,            "player1") \
ROW(PLAYER2,            51,  obj_player2,            "player2") \
ROW(PLAYER3,            52,  obj_player3,            "player3") \
ROW(PLAYER4,            53,  obj_player4,            "player4") \
ROW(PLAYER5,            54,  obj_player5,            "player5") \
ROW(COMPUTER,           55,  obj_computer,           "computer") \
ROW(TERMINAL,           56,  obj_terminal,           "terminal") \
ROW(DEADTERMINAL,       57,  obj_DEADTERMINAL,       "DEADTERMINAL") \
ROW(TELEPHONE,          58,  obj_telephone,          "telephone") \
ROW(TELEPHONEAGAIN,     59,  obj_telephoneagain,     "telephoneagain") \
ROW(TELEPHONECALL,      60,  obj_telephonecall,      "telephonecall") \
ROW(VANTUCALL,          61,  obj_VANTUcall,          "VANTUcall") \
ROW(VANTUATLAS,         62,  obj_VANTUatlas,         "VANTUATLAS") \
ROW(WORDGATE,           63,  obj_wordgate,           "wordgate") \
ROW(SPACEGATE,          64,  obj_spacegate,          "spacegate") \
ROW(DOOR,               65,  obj_door,               "door") \
ROW(HOUSEDOOR,          66,  obj_housedoor,          "housedoor") \
ROW(SECRETDOOR,         67,  obj_secretdoor,         "secretdoor") \
ROW(DIMENSIONDOOR,      68,  obj_dimensiondoor,      "dimensiondoor") \
ROW(SCIENTIST1,         69,  obj_scientist1,         "scientist1") \
ROW(SCIENTIST2,         70,  obj_scientist2,         "scientist2") \
ROW(SCIENTIST3,         71,  obj_scientist3,         "scientist3") \
ROW(SCIENTIST4,         72,  obj_scientist4,         "scientist4") \
ROW(SCIENTISTK,         73,  obj_scientistK,         "scientistK") \
ROW(ENDSCIENTIST,       74,  obj_ENDSCIENTIST,       "ENDSCIENTIST") \
ROW(SCIENCESPEECH,      75,  obj_sciencespeech,      "sciencespeech") \
ROW(SCIENCESPEECH1,     76,  obj_sciencespeech1,     "sciencespeech1") \
ROW(SCIENCESPEECH2,     77,  obj_sciencespeech2,     "sciencespeech2") \
ROW(SCIENCESPEECH3,     78,  obj_sciencespeech3,     "sciencespeech3") \
ROW(SCIENCESPEECH4,     79,  obj_sciencespeech4,     "sciencespeech4") \
ROW(PIZZASPEECH,        80,  obj_pizzaspeech,        "pizzaspeech") \
ROW(FINALSCIENCESPEECH, 81,  obj_finalsciencespeech, "finalsciencespeech") \
ROW(SCULLY,             82,  obj_scully,             "scully") \
ROW(FEEDME,             83,  obj_feedme,             "feedme") \
ROW(WHATILIKE,          84,  obj_whatilike,          "whatilike") \
ROW(PIZZA,              85,  obj_pizza,              "pizza") \
ROW(PIZZABACKGROUND,    86,  obj_pizzaBackground,    "pizzaBackground") \
ROW(PASTSELFBIT,        87,  obj_pastSelfBit,        "pastSelfBit") \
ROW(UPLOADSELFBIT,      88,  obj_uploadSelfBit,      "uploadSelfBit") \
ROW(UPLOADINGBIT,       89,  obj_uploadingBit,       "uploadingBit") \
ROW(GHOSTBIT,           90,  obj_ghostBit,           "ghostBit") \
ROW(GHOSTBLAST,         91,  obj_ghostBlast,         "ghostBlast") \
ROW(PASTSELF,           92,  obj_pastSelf,           "pastSelf") \
ROW(UPLOADSELF,         93,  obj_uploadSelf,         "uploadSelf") \
ROW(PLAYER,             94,  obj_player,             "player")
// clang-format on

#define QUORLS_KIND_CONSTANT(name, kind, ...) constexpr unsigned short KIND_##name = kind;
QUORLS_OBJECT_KINDS(QUORLS_KIND_CONSTANT)
#undef QUORLS_KIND_CONSTANT

// No kind: the spawn markers once built, and the end of a room file.
constexpr unsigned short KIND_NONE = 0xFFFF;

namespace object_kind_numbers {
#define QUORLS_KIND_NUMBER(name, kind, ...) kind,
inline constexpr unsigned short KINDS[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_NUMBER)};
#undef QUORLS_KIND_NUMBER
constexpr unsigned ROW_COUNT = sizeof(KINDS) / sizeof(KINDS[0]);
}  // namespace object_kind_numbers

// The highest kind of a room file that builds an object: the last row's.
// Row n has kind n (checked in ObjectKinds.cpp).
constexpr unsigned short KIND_LAST_OBJECT =
    object_kind_numbers::KINDS[object_kind_numbers::ROW_COUNT - 1];
static_assert(KIND_LAST_OBJECT == 94, "the room files' object kinds are 1 to 94");
