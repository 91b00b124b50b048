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
    {KIND_GHOSTWAVE, "obj_ghostwave"},
    {KIND_GHOSTTRACE, "obj_ghosttrace"},
    {KIND_PIZZATRAIL, "obj_pizzatrail"},
    {KIND_PIZZAPRIZE, "obj_pizzaprize"},
    {KIND_PIZZAMARKER, "obj_pizzaMarker"},
    {KIND_BOATMARKER, "obj_boatMarker"},
    {KIND_MARKERGRID, "obj_markerGrid"},
    {KIND_HOUSEGRID, "obj_houseGrid"},
    {KIND_MAGICROPELENGTH, "obj_magicropelength"},
    {KIND_BIGEXPLOSION, "obj_bigexplosion"},
    {KIND_SMALLEXPLOSION, "obj_smallexplosion"},
    {KIND_MAGIC, "obj_magic"},
    {KIND_GHOST, "obj_ghost"},
    {KIND_FERRY1, "obj_ferry1"},
    {KIND_FERRY2, "obj_ferry2"},
    {KIND_FERRY, "obj_ferry"},
    {KIND_SHINYFERRY1, "obj_shinyferry1"},
    {KIND_SHINYFERRY, "obj_shinyferry"},
    {KIND_LASERL, "obj_laserL"},
    {KIND_LASERR, "obj_laserR"},
    {KIND_LASERBIT, "obj_laserbit"},
    {KIND_COMPUTER, "obj_computer"},
    {KIND_WORDGATE, "obj_wordgate"},
    {KIND_SPACEGATE, "obj_spacegate"},
    {KIND_DOOR, "obj_door"},
    {KIND_HOUSEDOOR, "obj_housedoor"},
    {KIND_SECRETDOOR, "obj_secretdoor"},
    {KIND_DIMENSIONDOOR, "obj_dimensiondoor"},
    {KIND_UPLOADSELFBIT, "obj_uploadSelfBit"},
    {KIND_UPLOADINGBIT, "obj_uploadingBit"},
    {KIND_GHOSTBIT, "obj_ghostBit"},
    {KIND_GHOSTBLAST, "obj_ghostBlast"},
    {KIND_UPLOADSELF, "obj_uploadSelf"},
};

// True while the class the factory builds for `fileCode` is inert.
bool isInertObject(unsigned short fileCode);
