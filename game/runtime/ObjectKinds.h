// Object kinds: the kind number of every object class, by class name, made
// from the registry (ObjectKindTable.h), and what an object of a kind starts
// with. The room files name objects by these numbers, the factory builds a
// class for each, and every object takes its kind, depth, sprite, box and
// visibility from its row. The spawn markers (41, 42, 44, 50 to 54) keep
// KIND_NONE once built. Kind 35 is made only by the instant shot. The checks
// that keep the registry sound run once, in ObjectKinds.cpp. Depends on
// nothing.
#pragma once

#include "ObjectKindTable.h"

// No kind: the spawn markers once built, and the end of a room file.
constexpr unsigned short KIND_NONE = 0xFFFF;

#define QUORLS_KIND_CONSTANT(name, kind, ...) constexpr unsigned short KIND_##name = kind;
QUORLS_OBJECT_KINDS(QUORLS_KIND_CONSTANT)
#undef QUORLS_KIND_CONSTANT

namespace Orvex {
class Sprite;
}

// The made column: how the factory treats a kind's room-file records.
struct ObjectMade {
    enum How : unsigned char { Built, Marker, NotBuilt };
    How how;
    const char* line;  // printed before building; null for none
};

// The hitbox column: the box of a sprite (read at construction), a fixed box,
// or the empty box every Entity starts with.
struct ObjectBox {
    Orvex::Sprite* const* of;
    bool fixed;
    int left, top, width, height;
};

// The values of the columns, as the rows write them.
namespace object_kind_columns {
constexpr ObjectMade built{ObjectMade::Built, nullptr};
constexpr ObjectMade marker{ObjectMade::Marker, nullptr};
constexpr ObjectMade not_built{ObjectMade::NotBuilt, nullptr};
constexpr ObjectMade prints(const char* line) { return {ObjectMade::Built, line}; }
constexpr ObjectBox no_box{nullptr, false, 0, 0, 0, 0};
constexpr ObjectBox box_of(Orvex::Sprite* const* sprite) { return {sprite, false, 0, 0, 0, 0}; }
constexpr ObjectBox box(int left, int top, int width, int height) {
    return {nullptr, true, left, top, width, height};
}
}  // namespace object_kind_columns

// One row as the running game reads it.
struct ObjectKindRow {
    unsigned short kind;
    ObjectMade made;
    int depth;
    Orvex::Sprite* const* sprite;  // the global, read at construction; null for none
    ObjectBox hitbox;
    unsigned char visible;
};

namespace object_kind_rows {

#define QUORLS_KIND_NUMBER(name, kind, ...) kind,
inline constexpr unsigned short KINDS[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_NUMBER)};
#undef QUORLS_KIND_NUMBER
constexpr unsigned ROW_COUNT = sizeof(KINDS) / sizeof(KINDS[0]);

#define QUORLS_KIND_MADE(name, kind, cls, editor, made, ...) object_kind_columns::made.how,
inline constexpr ObjectMade::How MADE[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_MADE)};
#undef QUORLS_KIND_MADE

}  // namespace object_kind_rows

// The highest kind of a room file that builds an object: the last row's.
// Row n has kind n (checked in ObjectKinds.cpp).
constexpr unsigned short KIND_LAST_OBJECT =
    object_kind_rows::KINDS[object_kind_rows::ROW_COUNT - 1];
static_assert(KIND_LAST_OBJECT == 94, "the room files' object kinds are 1 to 94");

// The row of `kind`, or null for a kind without one (0, above
// KIND_LAST_OBJECT, KIND_NONE).
const ObjectKindRow* object_kind_row(unsigned short kind);

// Whether the records of `kind` build an object: its row's made column is
// not not_built. False for kinds without a row.
constexpr bool object_kind_built(unsigned short kind) {
    return kind >= 1 && kind <= KIND_LAST_OBJECT &&
           object_kind_rows::MADE[kind - 1] != ObjectMade::NotBuilt;
}
