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

// What is still inert, by room-file code.
constexpr InertObjectRow INERT_OBJECTS[] = {
    {KIND_GHOSTWAVE, "obj_ghostwave"},
    {KIND_GHOSTTRACE, "obj_ghosttrace"},
    {KIND_PIZZAEND, "obj_PIZZAEND"},
    {KIND_PIZZAA, "obj_PIZZAA"},
    {KIND_Q, "obj_Q"},
    {KIND_U, "obj_U"},
    {KIND_O, "obj_O"},
    {KIND_R, "obj_R"},
    {KIND_L, "obj_L"},
    {KIND_S, "obj_S"},
    {KIND_K, "obj_K"},
    {KIND_LAFLOWER, "obj_laflower"},
    {KIND_YEAHFLOWER, "obj_yeahflower"},
    {KIND_GHOST, "obj_ghost"},
    {KIND_LETTER, "obj_letter"},
    {KIND_COMPUTER, "obj_computer"},
    {KIND_TELEPHONE, "obj_telephone"},
    {KIND_TELEPHONEAGAIN, "obj_telephoneagain"},
    {KIND_TELEPHONECALL, "obj_telephonecall"},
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
};

// True while the class the factory builds for `fileCode` is inert.
bool isInertObject(unsigned short fileCode);
