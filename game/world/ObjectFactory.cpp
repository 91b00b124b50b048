// Object factory: turns an object kind of a room file into a new object of
// the class its row of the list of kinds (ObjectKindNumbers.h) names, for the room's
// loading; the row also says what is skipped (kind 35, made only by the
// instant shot) and which lines print first. Every other kind builds nothing.
// The includes: one class header a row, named after its class (a row whose
// class has no header, or a header without the class, fails to build).
#include "ObjectFactory.h"

#include <cstdio>

#include "ObjectKinds.h"

// One class header a row, listed by the build from the rows.
#include QUORLS_OBJECT_CLASS_HEADERS

namespace {

template <class Class>
Entity* build(ObjectMade made, RoomScene* room) {
    if (made.how == ObjectMade::NotBuilt) return nullptr;
    if (made.line) puts(made.line);
    return new Class(room);
}

}  // namespace

Entity* createObjectOfKind(unsigned short kind, RoomScene* room) {
    switch (kind) {
#define QUORLS_KIND_CASE(name, number, cls, ...) \
    case number: return build<cls>(object_kind_rows::MADE[number - 1], room);
        QUORLS_OBJECT_KINDS(QUORLS_KIND_CASE)
#undef QUORLS_KIND_CASE
        default: return nullptr;
    }
}
