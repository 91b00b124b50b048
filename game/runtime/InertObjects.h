// Inert object classes: the stand-in base for every object kind whose real
// class is not built yet. An inert object has only its kind, depth and
// visibility (and, in its own file, the few fields other code reads), and
// no events. INERT_OBJECTS is the one list of what is still inert: a real
// class replaces its file and takes its row out of this table.
#pragma once

#include "Entity.h"

template <unsigned short Kind, int Depth = 0, bool Visible = true>
class InertObject : public Entity {
public:
    explicit InertObject(scQuorlsRoom* room) : Entity(room) {
        kind = Kind;
        depth = Depth;
        visible = Visible ? 1 : 0;
    }
};

struct InertObjectRow {
    unsigned short fileCode;  // the kind in room files and the factory
    const char* className;
};

// What is still inert, by room-file code. The spawn markers of the boats
// (41, 42, 44) keep the kind 0xFFFF in the room although the factory builds
// them for these codes.
constexpr InertObjectRow INERT_OBJECTS[] = {
    {1, "obj_mine"},
    {2, "obj_BLACKBLOCK"},
    {3, "obj_pizzablock"},
    {4, "obj_VANTUBLACKBLOCK"},
    {5, "obj_colorscreen"},
    {6, "obj_colorscreen2"},
    {7, "obj_pizzascreen"},
    {8, "obj_glitchportal"},
    {9, "obj_glitchwave"},
    {10, "obj_ghostwave"},
    {11, "obj_ghosttrace"},
    {12, "obj_NOISEBLOCK"},
    {13, "obj_WHITEBLOCK"},
    {14, "obj_pizzatrail"},
    {15, "obj_PIZZAEND"},
    {16, "obj_PIZZAA"},
    {17, "obj_F"},
    {18, "obj_J"},
    {19, "obj_O"},
    {20, "obj_R"},
    {21, "obj_D"},
    {22, "obj_S"},
    {23, "obj_K"},
    {24, "obj_pizzaprize"},
    {25, "obj_pizzaMarker"},
    {26, "obj_boatMarker"},
    {27, "obj_markerGrid"},
    {28, "obj_houseGrid"},
    {29, "obj_laflower"},
    {30, "obj_yeahflower"},
    {31, "obj_glitchwarp"},
    {36, "obj_magicropelength"},
    {37, "obj_bigexplosion"},
    {38, "obj_smallexplosion"},
    {39, "obj_magic"},
    {40, "obj_ghost"},
    {41, "obj_ferry1"},
    {42, "obj_ferry2"},
    {43, "obj_ferry"},
    {44, "obj_shinyferry1"},
    {45, "obj_shinyferry"},
    {46, "obj_laserL"},
    {47, "obj_laserR"},
    {48, "obj_laserbit"},
    {49, "obj_letter"},
    {55, "obj_computer"},
    {58, "obj_telephone"},
    {59, "obj_telephoneagain"},
    {60, "obj_telephonecall"},
    {61, "obj_VANTUcall"},
    {62, "obj_VANTUatlas"},
    {63, "obj_wordgate"},
    {64, "obj_spacegate"},
    {65, "obj_door"},
    {66, "obj_housedoor"},
    {67, "obj_secretdoor"},
    {68, "obj_dimensiondoor"},
    {69, "obj_scientist1"},
    {70, "obj_scientist2"},
    {71, "obj_scientist3"},
    {72, "obj_scientist4"},
    {73, "obj_scientistK"},
    {74, "obj_ENDSCIENTIST"},
    {75, "obj_sciencespeech"},
    {76, "obj_sciencespeech1"},
    {77, "obj_sciencespeech2"},
    {78, "obj_sciencespeech3"},
    {79, "obj_sciencespeech4"},
    {80, "obj_pizzaspeech"},
    {81, "obj_finalsciencespeech"},
    {82, "obj_scully"},
    {83, "obj_feedme"},
    {84, "obj_whatilike"},
    {85, "obj_pizza"},
    {86, "obj_pizzaBackground"},
    {87, "obj_pastSelfBit"},
    {88, "obj_uploadSelfBit"},
    {89, "obj_uploadingBit"},
    {90, "obj_ghostBit"},
    {91, "obj_ghostBlast"},
    {92, "obj_pastSelf"},
    {93, "obj_uploadSelf"},
};

// True while the class the factory builds for `fileCode` is inert.
bool isInertObject(unsigned short fileCode);
