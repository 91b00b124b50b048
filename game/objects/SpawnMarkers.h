// The five player spawn markers: each one's room-file kind, the entry
// position of Game's it serves and its number in the log line. The marker
// classes take their constants from here, and the room tools ask it which
// marker a room needs for an entry position. Depends on the list of kinds.
#pragma once

#include "ObjectKindNumbers.h"

struct SpawnMarkerRow {
    unsigned short kind;  // its object keeps the kind 0xFFFF all the same
    int entryPosition;    // Game's entry position that this marker serves
    int number;           // 1 to 5, the marker's place in the log line
};

inline constexpr SpawnMarkerRow SPAWN_MARKERS[] = {
    {KIND_PLAYER1, 0, 1}, {KIND_PLAYER2, 1, 2}, {KIND_PLAYER3, 9, 3},
    {KIND_PLAYER4, 8, 4}, {KIND_PLAYER5, 7, 5},
};

// The row of the marker of room-file kind `kind`, or null for another kind.
constexpr const SpawnMarkerRow* spawn_marker_row(unsigned short kind) {
    for (const SpawnMarkerRow& row : SPAWN_MARKERS)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The kind of the marker serving entry position `entry`, or 0 when none does.
constexpr unsigned short spawn_marker_kind(int entry) {
    for (const SpawnMarkerRow& row : SPAWN_MARKERS)
        if (row.entryPosition == entry) return row.kind;
    return 0;
}
