// Object kinds: what an object of a kind starts with, made from the list of
// kinds (ObjectKindNumbers.h) and the table of their columns
// (ObjectKindTable.h). The room files name objects by their numbers, the
// factory builds a class for each, and every object takes its kind, depth,
// sprite, box and visibility from its row. The spawn markers (41, 42, 44, 50
// to 54) keep KIND_NONE once built. Kind 35 is made only by the instant
// shot. Sources that need only the KIND_ constants include
// ObjectKindNumbers.h. The checks that keep the two tables sound run once,
// in ObjectKinds.cpp. Depends on nothing.
#pragma once

#include "ObjectKindNumbers.h"
#include "ObjectKindTable.h"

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

using object_kind_numbers::KINDS;
using object_kind_numbers::ROW_COUNT;

// The made column, by row (row n has kind n + 1).
#define QUORLS_KIND_MADE(name, made, ...) object_kind_columns::made,
inline constexpr ObjectMade MADE[] = {QUORLS_OBJECT_KIND_COLUMNS(QUORLS_KIND_MADE)};
#undef QUORLS_KIND_MADE
static_assert(sizeof(MADE) / sizeof(MADE[0]) == ROW_COUNT,
              "object kind table: one row a kind of ObjectKindNumbers.h");

}  // namespace object_kind_rows

// The row of `kind`, or null for a kind without one (0, above
// KIND_LAST_OBJECT, KIND_NONE).
const ObjectKindRow* object_kind_row(unsigned short kind);

// Whether the records of `kind` build an object: its row's made column is
// not not_built. False for kinds without a row.
constexpr bool object_kind_built(unsigned short kind) {
    return kind >= 1 && kind <= KIND_LAST_OBJECT &&
           object_kind_rows::MADE[kind - 1].how != ObjectMade::NotBuilt;
}
