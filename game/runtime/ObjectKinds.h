// Object kinds: the kind number of every object class, by class name, made
// from the registry (ObjectKindTable.h), with the checks that keep it sound
// at compile time, and what an object of a kind starts with. The room files
// name objects by these numbers, the factory builds a class for each, and
// every object takes its kind, depth, sprite, box and visibility from its
// row. The spawn markers (41, 42, 44, 50 to 54) keep KIND_NONE once built.
// Kind 35 is made only by the instant shot. Depends on nothing.
#pragma once

#include "ObjectKindTable.h"

// No kind: the spawn markers once built, and the end of a room file.
constexpr unsigned short KIND_NONE = 0xFFFF;

#define QUORLS_KIND_CONSTANT(name, kind, ...) constexpr unsigned short KIND_##name = kind;
QUORLS_OBJECT_KINDS(QUORLS_KIND_CONSTANT)
#undef QUORLS_KIND_CONSTANT

// The highest kind of a room file that builds an object.
constexpr unsigned short KIND_LAST_OBJECT = KIND_PLAYER;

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
constexpr ObjectBox box(int left, int top, int width, int height) { return {nullptr, true, left, top, width, height}; }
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

// The row of `kind`, or null for a kind without one (0, KIND_NONE, 95 ...).
const ObjectKindRow* object_kind_row(unsigned short kind);

// Compile-time checks of the registry: a duplicate kind or name, or a kind
// outside 1 to KIND_LAST_OBJECT, stops the build here.
namespace object_kind_checks {

#define QUORLS_KIND_NUMBER(name, kind, ...) kind,
constexpr unsigned short kinds[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_NUMBER)};
#undef QUORLS_KIND_NUMBER
#define QUORLS_KIND_EDITOR(name, kind, cls, editor, ...) editor,
constexpr const char* editorNames[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_EDITOR)};
#undef QUORLS_KIND_EDITOR
constexpr unsigned rowCount = sizeof(kinds) / sizeof(kinds[0]);

constexpr bool kindsUnique() {
    for (unsigned i = 0; i < rowCount; ++i)
        for (unsigned j = i + 1; j < rowCount; ++j)
            if (kinds[i] == kinds[j]) return false;
    return true;
}

constexpr bool kindsWithinLast() {
    for (unsigned i = 0; i < rowCount; ++i)
        if (kinds[i] < 1 || kinds[i] > KIND_LAST_OBJECT) return false;
    return true;
}

constexpr bool sameName(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

constexpr bool namesUnique() {
    for (unsigned i = 0; i < rowCount; ++i)
        for (unsigned j = i + 1; j < rowCount; ++j)
            if (sameName(editorNames[i], editorNames[j])) return false;
    return true;
}

static_assert(kindsUnique(), "two rows of the object kind registry share a kind");
static_assert(kindsWithinLast(), "a row of the object kind registry lies outside 1 to KIND_LAST_OBJECT");
static_assert(namesUnique(), "two rows of the object kind registry share an editor name");

}  // namespace object_kind_checks
