// Inert object classes: the stand-in base for every object kind whose real
// class is not built yet. An inert object has only its kind, depth and
// visibility (and, in its own file, the few fields other code reads), and
// no events. INERT_OBJECTS is the one list of what is still inert: a real
// class replaces its file and takes its row out of this table.
#pragma once

#include "Entity.h"
#include "ObjectKinds.h"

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
    {KIND_MINE, "obj_mine"},
    {KIND_BLACKBLOCK, "obj_BLACKBLOCK"},
    {KIND_PIZZABLOCK, "obj_pizzablock"},
    {KIND_PIZZASCREEN, "obj_pizzascreen"},
    {KIND_PIZZATRAIL, "obj_pizzatrail"},
    {KIND_PIZZAEND, "obj_PIZZAEND"},
    {KIND_PIZZAA, "obj_PIZZAA"},
    {KIND_Q, "obj_Q"},
    {KIND_U, "obj_U"},
    {KIND_O, "obj_O"},
    {KIND_R, "obj_R"},
    {KIND_L, "obj_L"},
    {KIND_S, "obj_S"},
    {KIND_K, "obj_K"},
    {KIND_PIZZAPRIZE, "obj_pizzaprize"},
    {KIND_PIZZAMARKER, "obj_pizzaMarker"},
    {KIND_BOATMARKER, "obj_boatMarker"},
    {KIND_MARKERGRID, "obj_markerGrid"},
    {KIND_HOUSEGRID, "obj_houseGrid"},
    {KIND_LAFLOWER, "obj_laflower"},
    {KIND_YEAHFLOWER, "obj_yeahflower"},
    {KIND_MAGICROPELENGTH, "obj_magicropelength"},
    {KIND_BIGEXPLOSION, "obj_bigexplosion"},
    {KIND_SMALLEXPLOSION, "obj_smallexplosion"},
    {KIND_MAGIC, "obj_magic"},
    {KIND_FERRY1, "obj_ferry1"},
    {KIND_FERRY2, "obj_ferry2"},
    {KIND_FERRY, "obj_ferry"},
    {KIND_SHINYFERRY1, "obj_shinyferry1"},
    {KIND_SHINYFERRY, "obj_shinyferry"},
    {KIND_LASERL, "obj_laserL"},
    {KIND_LASERR, "obj_laserR"},
    {KIND_LASERBIT, "obj_laserbit"},
    {KIND_LETTER, "obj_letter"},
    {KIND_TELEPHONE, "obj_telephone"},
    {KIND_TELEPHONEAGAIN, "obj_telephoneagain"},
    {KIND_TELEPHONECALL, "obj_telephonecall"},
    {KIND_WORDGATE, "obj_wordgate"},
    {KIND_SPACEGATE, "obj_spacegate"},
    {KIND_DOOR, "obj_door"},
    {KIND_HOUSEDOOR, "obj_housedoor"},
    {KIND_SECRETDOOR, "obj_secretdoor"},
    {KIND_DIMENSIONDOOR, "obj_dimensiondoor"},
    {KIND_SCIENTIST1, "obj_scientist1"},
    {KIND_SCIENTIST2, "obj_scientist2"},
    {KIND_SCIENTIST3, "obj_scientist3"},
    {KIND_SCIENTIST4, "obj_scientist4"},
    {KIND_SCIENTISTK, "obj_scientistK"},
    {KIND_ENDSCIENTIST, "obj_ENDSCIENTIST"},
    {KIND_SCIENCESPEECH, "obj_sciencespeech"},
    {KIND_SCIENCESPEECH1, "obj_sciencespeech1"},
    {KIND_SCIENCESPEECH2, "obj_sciencespeech2"},
    {KIND_SCIENCESPEECH3, "obj_sciencespeech3"},
    {KIND_SCIENCESPEECH4, "obj_sciencespeech4"},
    {KIND_PIZZASPEECH, "obj_pizzaspeech"},
    {KIND_FINALSCIENCESPEECH, "obj_finalsciencespeech"},
    {KIND_SCULLY, "obj_scully"},
    {KIND_FEEDME, "obj_feedme"},
    {KIND_WHATILIKE, "obj_whatilike"},
    {KIND_PIZZA, "obj_pizza"},
    {KIND_PIZZABACKGROUND, "obj_pizzaBackground"},
    {KIND_UPLOADSELFBIT, "obj_uploadSelfBit"},
    {KIND_UPLOADINGBIT, "obj_uploadingBit"},
    {KIND_UPLOADSELF, "obj_uploadSelf"},
};

// True while the class the factory builds for `fileCode` is inert.
bool isInertObject(unsigned short fileCode);
