// Name tables of the room editors, as data: object names by kind (from the
// registry of object kinds), tile names by kind (from the tile kind table,
// with the GameMaker instances that stand for tiles), and the tile offsets of
// the house and wall sheets.
// Depends on nothing else.
#include "RoomObjectNames.h"

#include <cstring>

#include "ObjectKinds.h"
#include "TileKinds.h"

namespace {

struct ObjectName {
    unsigned short kind;
    const char* name;
};

#define QUORLS_KIND_NAME(name, kind, cls, editor, ...) {kind, editor},
constexpr ObjectName kObjectNames[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_NAME)};
#undef QUORLS_KIND_NAME

const ObjectName* objectNamed(unsigned short kind) {
    for (const ObjectName& o : kObjectNames)
        if (o.kind == kind) return &o;
    return nullptr;
}

struct SheetTile {
    int xo, yo;
    unsigned short kind;
};

// The house's nine parts on the "tiles" sheet.
constexpr SheetTile kHouseSheet[] = {
    {70, 30, TILE_HOUSE0}, {80, 30, TILE_HOUSE1}, {90, 30, TILE_HOUSE2},
    {70, 40, TILE_HOUSE3}, {80, 40, TILE_HOUSE4}, {90, 40, TILE_HOUSE5},
    {70, 50, TILE_HOUSE6}, {80, 50, TILE_HOUSE7}, {90, 50, TILE_HOUSE8},
};

// The wall parts on the "interiors" sheet.
constexpr SheetTile kInteriorsSheet[] = {
    // clang-format off
    {0, 0, TILE_INTERIOR_TOPLEFT},     {10, 0, TILE_INTERIOR_TOP},     {20, 0, TILE_INTERIOR_TOPRIGHT},
    {0, 10, TILE_INTERIOR_LEFT},       {10, 10, TILE_INTERIOR_CENTER}, {20, 10, TILE_INTERIOR_RIGHT},
    {0, 20, TILE_INTERIOR_BOTTOMLEFT}, {10, 20, TILE_INTERIOR_BOTTOM}, {20, 20, TILE_INTERIOR_BOTTOMRIGHT},
    // clang-format on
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
    for (const TileKindRow& t : tile_kind_rows::ROWS)
        if (name == t.editor) return t.kind;
    return 0;
}

const char* room_tile_name(unsigned short kind) {
    const TileKindRow* t = tile_kind_row(kind);
    return t ? t->editor : "";
}

unsigned short room_instance_tile_kind(const std::string& name) {
    for (const TileKindRow& t : tile_kind_rows::ROWS)
        if (t.gmInstance && name == t.editor) return t.kind;
    return 0;
}

unsigned short room_background_tile_kind(const std::string& bgName, int xo, int yo) {
    if (bgName == "mulders") {
        if (yo <= 29) return 0;
        return static_cast<unsigned short>(TILE_MULDER0 + (xo % 40) / 10 + ((yo - 30) / 10) * 4);
    }
    if (bgName == "tiles") return sheetKind(kHouseSheet, 9, xo, yo);
    if (bgName == "interiors") return sheetKind(kInteriorsSheet, 9, xo, yo);
    return 0;
}

bool room_kind_is_known(unsigned short kind) {
    if (kind >= ROOM_FIRST_OBJECT_KIND && kind <= ROOM_LAST_OBJECT_KIND)
        return object_kind_built(kind);
    return kind != TILE_EMPTY && room_tile_name(kind)[0] != '\0';
}
