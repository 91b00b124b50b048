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
    {KIND_GHOST, "obj_ghost"},
    {KIND_COMPUTER, "obj_computer"},
};

// True while the class the factory builds for `fileCode` is inert.
bool isInertObject(unsigned short fileCode);
