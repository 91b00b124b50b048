// The screen-edge exit table as data: every edge's rows are contiguous from
// room 2, every destination is a room of the name table, each mode's moves
// arrive by that mode's entry position, the two special kinds of cell sit
// where they belong, and one cell of each kind reads as written.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Entity.h"
#include "ExitTable.h"
#include "GameGlobals.h"
#include "RoomNames.h"

namespace {

// Entry position of an arrival by each mode: on foot, by magic block, by boat
// or hook.
int arrivalEntry(const char* mode) {
    // Held as a std::string so that == compares the text and not the pointers; mode must not be
    // null.
    std::string m = mode;
    if (m == "WALKING") return 4;
    if (m == "MAGIC") return 5;
    // FERRY and HOOKSHOT both end here, as does a name not listed above, so a mode with another
    // entry position needs its own line.
    return 6;
}

}  // namespace

TEST(ExitTable, EdgesHaveContiguousRowsFromRoomTwo) {
    const struct {
        ExitEdge edge;
        // The highest room that has a row.
        int last;
        // How many leading cells of a row are in use; the cells after them must be Unused.
        int modes;
    } edges[] = {{EXIT_RIGHT, 77, 3}, {EXIT_LEFT, 77, 2}, {EXIT_TOP, 74, 3}, {EXIT_BOTTOM, 77, 2}};
    for (const auto& e : edges) {
        const ExitEdgeTable& t = exit_edge_table(e.edge);
        // Rows start at room 2, so rooms 2 to 77 make 76 rows and rooms 2 to 74 make 73. A wrong
        // count ends the whole test, leaving the later edges unchecked.
        ASSERT_EQ(t.rowCount, static_cast<size_t>(e.last - 1)) << t.name;
        for (size_t i = 0; i < t.rowCount; ++i) {
            EXPECT_EQ(t.rows[i].room, static_cast<int>(i) + 2) << t.name;
            // Checked both ways: for the left edge, with 2 modes, cells 0 and 1 must not be Unused
            // and any cell from 2 on must be.
            for (int m = 0; m < EXIT_MODES_PER_EDGE; ++m)
                EXPECT_EQ(t.rows[i].cells[m].action == ExitAction::Unused, m >= e.modes)
                    << t.name << " room " << t.rows[i].room << " mode " << m;
        }
    }
}

TEST(ExitTable, MovesGoToKnownRoomsByTheirModesEntry) {
    for (int edge = 0; edge < EXIT_EDGE_COUNT; ++edge) {
        const ExitEdgeTable& t = exit_edge_table(static_cast<ExitEdge>(edge));
        for (size_t i = 0; i < t.rowCount; ++i) {
            // A null mode name ends an edge's columns early. The bound is tested first, so modes
            // is not read past its end.
            for (int m = 0; m < EXIT_MODES_PER_EDGE && t.modes[m]; ++m) {
                const ExitCell& c = t.rows[i].cells[m];
                std::string where = std::string(t.name) + " room " +
                                    std::to_string(t.rows[i].room) + " " + t.modes[m];
                switch (c.action) {
                    case ExitAction::Goto:
                    case ExitAction::FerryGoto:
                        EXPECT_GE(c.room, 2) << where;
                        EXPECT_LT(c.room, static_cast<int>(QUORLS_ROOM_COUNT)) << where;
                        // A number inside the table's range can still be a gap, which the name
                        // table calls "undefined".
                        EXPECT_NE(quorls_room_table_name(c.room), std::string("undefined"))
                            << where;
                        EXPECT_NE(c.room, t.rows[i].room)
                            << where << ": a move to itself would be a restart";
                        // A move to another room must satisfy the same entry check as a restart:
                        // under WALKING both hold 4.
                        [[fallthrough]];
                    case ExitAction::Restart:
                        EXPECT_EQ(c.value, arrivalEntry(t.modes[m])) << where;
                        break;
                    case ExitAction::SetX:
                        // Wrapping leads to the opposite side: off the right edge to x = 0, off
                        // the left edge to x = 320. For the top and bottom edges both branches are
                        // false, so a SetX there fails.
                        EXPECT_TRUE(edge == EXIT_RIGHT ? c.value == 0
                                                       : edge == EXIT_LEFT && c.value == 320)
                            << where;
                        break;
                    case ExitAction::SetY:
                        // Only the bottom edge wraps vertically, to y = 0; a SetY on another edge
                        // fails.
                        EXPECT_TRUE(edge == EXIT_BOTTOM && c.value == 0) << where;
                        break;
                    default: break;
                }
            }
        }
    }
}

TEST(ExitTable, SpecialCellsStandOnlyInTheRightEdgesFerryColumn) {
    std::set<int> ferryRooms, colourRooms;
    for (int edge = 0; edge < EXIT_EDGE_COUNT; ++edge) {
        const ExitEdgeTable& t = exit_edge_table(static_cast<ExitEdge>(edge));
        for (size_t i = 0; i < t.rowCount; ++i)
            for (int m = 0; m < EXIT_MODES_PER_EDGE; ++m) {
                ExitAction a = t.rows[i].cells[m].action;
                bool special = a == ExitAction::FerryGoto || a == ExitAction::ColorScreen2;
                if (!special) continue;
                // The edge is tested first, so the mode's name is read only for the right edge,
                // where three columns are in use. Elsewhere it may be null, from which no
                // std::string can be made.
                EXPECT_TRUE(edge == EXIT_RIGHT && std::string(t.modes[m]) == "FERRY")
                    << t.name << " " << i;
                (a == ExitAction::FerryGoto ? ferryRooms : colourRooms).insert(t.rows[i].room);
            }
    }
    // Comparing whole sets catches a missing room as well as an extra one.
    EXPECT_EQ(ferryRooms, (std::set<int>{8, 9, 10, 12, 15, 16}));
    EXPECT_EQ(colourRooms, (std::set<int>{17}));
}

TEST(ExitTable, CellsReadAsWritten) {
    const struct {
        ExitEdge edge;
        int room;
        const char* mode;
        ExitAction action;
        // Compared only for Goto and FerryGoto; in the other rows the 0 is a filler.
        int toRoom;
        // An entry position for moves and restarts, a coordinate for SetX and SetY; not compared
        // for Nothing and ColorScreen2.
        int value;
    } cases[] = {
        {EXIT_RIGHT, 3, "WALKING", ExitAction::Goto, 19, 4},
        {EXIT_RIGHT, 2, "WALKING", ExitAction::SetX, 0, 0},
        {EXIT_RIGHT, 2, "MAGIC", ExitAction::Restart, 0, 5},
        {EXIT_RIGHT, 2, "FERRY", ExitAction::Nothing, 0, 0},
        {EXIT_RIGHT, 18, "WALKING", ExitAction::Nothing, 0, 0},
        {EXIT_RIGHT, 8, "FERRY", ExitAction::FerryGoto, 9, 6},
        {EXIT_RIGHT, 17, "FERRY", ExitAction::ColorScreen2, 0, 0},
        {EXIT_RIGHT, 75, "MAGIC", ExitAction::Nothing, 0, 0},
        {EXIT_RIGHT, 27, "WALKING", ExitAction::Goto, 26, 4},
        {EXIT_LEFT, 21, "WALKING", ExitAction::SetX, 0, 320},
        {EXIT_LEFT, 21, "MAGIC", ExitAction::Restart, 0, 5},
        {EXIT_LEFT, 4, "WALKING", ExitAction::Goto, 72, 4},
        {EXIT_LEFT, 46, "MAGIC", ExitAction::Goto, 18, 5},
        {EXIT_TOP, 2, "HOOKSHOT", ExitAction::Restart, 0, 6},
        {EXIT_TOP, 3, "WALKING", ExitAction::Goto, 5, 4},
        {EXIT_TOP, 65, "HOOKSHOT", ExitAction::Goto, 17, 6},
        {EXIT_BOTTOM, 21, "WALKING", ExitAction::Restart, 0, 4},
        {EXIT_BOTTOM, 25, "WALKING", ExitAction::SetY, 0, 0},
        {EXIT_BOTTOM, 25, "FERRY", ExitAction::Restart, 0, 6},
        {EXIT_BOTTOM, 70, "FERRY", ExitAction::Goto, 59, 6},
        {EXIT_BOTTOM, 77, "FERRY", ExitAction::Nothing, 0, 0},
    };
    for (const auto& c : cases) {
        // Looked up by mode name, where the tests above index the columns directly, so this also
        // ties each name to its column.
        const ExitCell* cell = exit_table_cell(c.edge, c.room, c.mode);
        std::string where =
            std::string(exit_edge_table(c.edge).name) + " " + std::to_string(c.room) + " " + c.mode;
        // Stops before the null pointer would be dereferenced below.
        ASSERT_NE(cell, nullptr) << where;
        EXPECT_EQ(cell->action, c.action) << where;
        if (c.action == ExitAction::Goto || c.action == ExitAction::FerryGoto) {
            EXPECT_EQ(cell->room, c.toRoom) << where;
        }
        if (c.action != ExitAction::Nothing && c.action != ExitAction::ColorScreen2) {
            EXPECT_EQ(cell->value, c.value) << where;
        }
    }
}

TEST(ExitTable, RoomsAndModesOutsideAnEdgeHaveNoCell) {
    // Rooms just outside the rows (1 and 78, or 75 for the top, whose rows end at 74), modes that
    // belong to other edges, and a name in the wrong case: the lookup must match exactly.
    const struct {
        ExitEdge edge;
        int room;
        const char* mode;
    } cases[] = {
        {EXIT_RIGHT, 1, "WALKING"},  {EXIT_RIGHT, 78, "WALKING"}, {EXIT_LEFT, 0, "MAGIC"},
        {EXIT_TOP, 75, "WALKING"},   {EXIT_TOP, 78, "HOOKSHOT"},  {EXIT_BOTTOM, -1, "WALKING"},
        {EXIT_RIGHT, 3, "HOOKSHOT"}, {EXIT_LEFT, 3, "FERRY"},     {EXIT_TOP, 3, "FERRY"},
        {EXIT_BOTTOM, 3, "MAGIC"},   {EXIT_BOTTOM, 3, "walking"}, {EXIT_RIGHT, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exit_table_cell(c.edge, c.room, c.mode), nullptr)
            << exit_edge_table(c.edge).name << " " << c.room << " " << c.mode;
}

// A crossing records which edge it was for the next room's arrival: each
// edge sets the flags it names and clears the others it names, and leaves
// the rest as they were (a stale "up" would place a walker from the side as
// one come from below). Room 0 has no cell, so only the flags change.
TEST(ExitTable, ACrossingSetsItsEdgesFlags) {
    // Marks a flag the crossing must leave alone; it lies outside the 0 and 1 used for expected
    // values.
    constexpr int KEPT = -1;
    const struct {
        const char* edge;
        float x, y;
        int left, up, down;
    } cases[] = {
        {"right", 321, 100, 0, 0, 0},
        {"left", -1, 100, 1, 0, 0},
        {"top", 100, -1, KEPT, 1, 0},
        {"bottom", 100, 481, KEPT, 0, 1},
    };
    room = 0;
    // During a warp a crossing writes nothing, so the flags would keep their earlier values.
    _GLOBAL_WARPING = false;
    // Both starting states are needed: a cleared flag shows only when it was set before, and a set
    // flag only when it was clear.
    for (const auto& c : cases)
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(c.edge) +
                         (before ? ", flags set before" : ", flags clear before"));
            _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = before;
            Entity player(static_cast<RoomScene*>(nullptr));
            player.x = c.x;
            player.y = c.y;
            VornsCrazyOutsideOfRoomCode(&player);
            // For the top edge with the flags set before, left must stay true while up becomes
            // true and down false.
            EXPECT_EQ(_GLOBAL_LEFT, c.left == KEPT ? before : c.left == 1);
            EXPECT_EQ(_GLOBAL_UP, c.up == 1);
            EXPECT_EQ(_GLOBAL_DOWN, c.down == 1);
        }
    // The flags are globals that outlive this test, so they are put back for whatever runs next.
    _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = false;
}
