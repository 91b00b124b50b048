// What an object of each kind starts with, as the registry's rows give it,
// indexed by kind for Entity's constructor, and the compile-time checks of
// the registry, one a row so that an error names its row. Depends on the
// sprite globals (their addresses only: they are read when an object is
// built).
#include "ObjectKinds.h"

#include "AllSprites.h"

namespace object_kind_checks {

using namespace object_kind_rows;

#define QUORLS_KIND_EDITOR(name, kind, cls, editor, ...) editor,
constexpr const char* EDITOR_NAMES[] = {QUORLS_OBJECT_KINDS(QUORLS_KIND_EDITOR)};
#undef QUORLS_KIND_EDITOR

#define QUORLS_KIND_ROW_INDEX(name, ...) row_##name,
enum RowIndex : unsigned { QUORLS_OBJECT_KINDS(QUORLS_KIND_ROW_INDEX) };
#undef QUORLS_KIND_ROW_INDEX

constexpr unsigned rowsOfKind(unsigned short kind) {
    unsigned n = 0;
    for (unsigned short k : KINDS) n += k == kind;
    return n;
}

constexpr bool sameName(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

constexpr unsigned rowsNamed(const char* editor) {
    unsigned n = 0;
    for (const char* e : EDITOR_NAMES) n += sameName(e, editor);
    return n;
}

// Row n (counted from 1) has kind n: the rows run 1 to KIND_LAST_OBJECT in
// order, without gaps, and object_kind_built indexes them by kind. A
// repeated constant name fails at its KIND_ constant, a missing class in the
// factory.
// clang-format off
#define QUORLS_KIND_ROW_CHECK(name, number, cls, editor, ...)                                                     \
    static_assert(rowsOfKind(number) == 1, "object kind registry: the row " #name " repeats another row's kind");  \
    static_assert(number == row_##name + 1, "object kind registry: the row " #name " is out of kind order");       \
    static_assert(rowsNamed(editor) == 1, "object kind registry: the row " #name " repeats another row's editor name");
QUORLS_OBJECT_KINDS(QUORLS_KIND_ROW_CHECK)
#undef QUORLS_KIND_ROW_CHECK

// The table of columns has a row for each kind, in the same place.
#define QUORLS_KIND_COLUMNS_INDEX(name, ...) columns_##name,
enum ColumnsIndex : unsigned { QUORLS_OBJECT_KIND_COLUMNS(QUORLS_KIND_COLUMNS_INDEX) };
#undef QUORLS_KIND_COLUMNS_INDEX
#define QUORLS_KIND_COLUMNS_CHECK(name, ...) \
    static_assert(unsigned{columns_##name} == unsigned{row_##name}, "object kind table: the row " #name " stands elsewhere than in ObjectKindNumbers.h");
QUORLS_OBJECT_KIND_COLUMNS(QUORLS_KIND_COLUMNS_CHECK)
#undef QUORLS_KIND_COLUMNS_CHECK
// clang-format on

}  // namespace object_kind_checks

namespace {

using namespace object_kind_columns;

#define QUORLS_KIND_ROW(name, made, depth, sprite, hitbox, visible) \
    ObjectKindRow{KIND_##name, made, depth, sprite, hitbox, visible},
constexpr ObjectKindRow ROWS[] = {QUORLS_OBJECT_KIND_COLUMNS(QUORLS_KIND_ROW)};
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
