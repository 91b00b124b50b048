// What an object of each kind starts with, as the registry's rows give it,
// indexed by kind for Entity's constructor. Depends on the sprite globals
// (their addresses only: they are read when an object is built).
#include "ObjectKinds.h"

#include "AllSprites.h"

namespace {

using namespace object_kind_columns;

#define QUORLS_KIND_ROW(name, kind, cls, editor, made, depth, sprite, hitbox, visible) \
    ObjectKindRow{kind, made, depth, sprite, hitbox, visible},
constexpr ObjectKindRow ROWS[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_ROW)};
#undef QUORLS_KIND_ROW

struct RowsByKind {
    const ObjectKindRow* row[KIND_LAST_OBJECT + 1] = {};
};

constexpr RowsByKind byKind() {
    RowsByKind index;
    for (const ObjectKindRow& r : ROWS) index.row[r.kind] = &r;
    return index;
}

constexpr RowsByKind BY_KIND = byKind();

}  // namespace

const ObjectKindRow* object_kind_row(unsigned short kind) {
    return kind <= KIND_LAST_OBJECT ? BY_KIND.row[kind] : nullptr;
}
