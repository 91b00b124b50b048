// Name tables of the room editors, as data: object names by kind (from the
// registry of object kinds), tile names by kind (with the GameMaker instances
// that stand for tiles), and the tile offsets of the house and wall sheets.
// Depends on nothing else.
#include "RoomObjectNames.h"

#include <cstring>

namespace {

struct ObjectName {
    unsigned short kind;
    const char* name;
    bool built;  // its records build an object
};

using namespace object_kind_columns;

#define QUORLS_KIND_NAME(name, kind, cls, editor, made, ...) {kind, editor, made.how != ObjectMade::NotBuilt},
constexpr ObjectName kObjectNames[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_NAME)};
#undef QUORLS_KIND_NAME

constexpr bool onlyTheInstantRopeUnbuilt() {
    for (const ObjectName& o : kObjectNames)
        if (o.built == (o.kind == ROOM_UNBUILT_OBJECT_KIND)) return false;
    return true;
}
static_assert(onlyTheInstantRopeUnbuilt(), "the room tools skip exactly one kind of record: the instant rope's");

const ObjectName* objectNamed(unsigned short kind) {
    for (const ObjectName& o : kObjectNames)
        if (o.kind == kind) return &o;
    return nullptr;
}

struct TileName {
    unsigned short kind;
    const char* name;
    bool gmInstance;  // a GameMaker instance of this name gives the tile
};

constexpr TileName kTileNames[] = {
    {4660, "empty", false},
    {4661, "interiors_center", false},
    {4662, "interiors_left", false},
    {4663, "interiors_right", false},
    {4664, "interiors_top", false},
    {4665, "interiors_bottom", false},
    {4666, "interiors_topleft", false},
    {4667, "interiors_topright", false},
    {4668, "interiors_bottomleft", false},
    {4669, "interiors_bottomright", false},
    {4670, "laddersection", true},
    {4678, "waterfalls", true},
    {4679, "watersplash", true},
    {4680, "watersurface", true},
    {4681, "invisiblewater", true},
    {4682, "block", true},
    {4683, "vase", true},
    {4684, "slimefalls", true},
    {4685, "slimesplash", true},
    {4686, "slimesurface", true},
    {4687, "clod", true},
    {4688, "lump", true},
    {4689, "grave", true},
    {4690, "house0", false}, {4691, "house1", false}, {4692, "house2", false},
    {4693, "house3", false}, {4694, "house4", false}, {4695, "house5", false},
    {4696, "house6", false}, {4697, "house7", false}, {4698, "house8", false},
    {4699, "mulders0", false}, {4700, "mulders1", false}, {4701, "mulders2", false},
    {4702, "mulders3", false}, {4703, "mulders4", false}, {4704, "mulders5", false},
    {4705, "mulders6", false}, {4706, "mulders7", false}, {4707, "mulders8", false},
    {4708, "mulders9", false}, {4709, "mulders10", false}, {4710, "mulders11", false},
};

struct SheetTile {
    int xo, yo;
    unsigned short kind;
};

// The house's nine parts on the "tiles" sheet.
constexpr SheetTile kHouseSheet[] = {
    {70, 30, 4690}, {80, 30, 4691}, {90, 30, 4692},
    {70, 40, 4693}, {80, 40, 4694}, {90, 40, 4695},
    {70, 50, 4696}, {80, 50, 4697}, {90, 50, 4698},
};

// The wall parts on the "interiors" sheet.
constexpr SheetTile kInteriorsSheet[] = {
    {0, 0, 4666},  {10, 0, 4664},  {20, 0, 4667},
    {0, 10, 4662}, {10, 10, 4661}, {20, 10, 4663},
    {0, 20, 4668}, {10, 20, 4665}, {20, 20, 4669},
};

unsigned short sheetKind(const SheetTile* sheet, int count, int xo, int yo) {
    for (int i = 0; i < count; ++i)
        if (sheet[i].xo == xo && sheet[i].yo == yo) return sheet[i].kind;
    return 0;
}

}  // namespace

unsigned short room_object_kind(const std::string& name) {
    for (const ObjectName& o : kObjectNames)
        if (name == o.name) return o.kind;
    return 0;
}

const char* room_object_name(unsigned short kind) {
    const ObjectName* o = objectNamed(kind);
    return o ? o->name : "";
}

unsigned short room_tile_kind(const std::string& name) {
    for (const TileName& t : kTileNames)
        if (name == t.name) return t.kind;
    return 0;
}

const char* room_tile_name(unsigned short kind) {
    for (const TileName& t : kTileNames)
        if (t.kind == kind) return t.name;
    return "";
}

unsigned short room_instance_tile_kind(const std::string& name) {
    for (const TileName& t : kTileNames)
        if (t.gmInstance && name == t.name) return t.kind;
    return 0;
}

unsigned short room_background_tile_kind(const std::string& bgName, int xo, int yo) {
    if (bgName == "mulders") {
        if (yo <= 29) return 0;
        return static_cast<unsigned short>(4699 + (xo % 40) / 10 + ((yo - 30) / 10) * 4);
    }
    if (bgName == "tiles") return sheetKind(kHouseSheet, 9, xo, yo);
    if (bgName == "interiors") return sheetKind(kInteriorsSheet, 9, xo, yo);
    return 0;
}

bool room_kind_is_known(unsigned short kind) {
    if (kind >= ROOM_FIRST_OBJECT_KIND && kind <= ROOM_LAST_OBJECT_KIND) {
        const ObjectName* o = objectNamed(kind);
        return o && o->built;
    }
    return kind != TILE_EMPTY && room_tile_name(kind)[0] != '\0';
}
