// The screen-edge exit table: what happens when the player stands beyond one
// of the four edges of the screen, by edge, current room and mode of travel.
// Pure data and its lookup, so that the room lint can read the same table the
// player acts on. The player's exit check (obj_player) carries out the cells.
// Rooms outside an edge's rows and modes an edge does not test do nothing.
#pragma once

#include <cstddef>
#include <string>

enum ExitEdge { EXIT_RIGHT = 0, EXIT_LEFT, EXIT_TOP, EXIT_BOTTOM, EXIT_EDGE_COUNT };

enum class ExitAction : unsigned char {
    Nothing,       // only the crossing point and the edge flags are stored
    Goto,          // Game's next room and entry position := room, value
    Restart,       // room_restart, then Game's entry position := value
    SetX,          // the player's x := value (a wrap inside the room)
    SetY,          // the player's y := value
    FerryGoto,     // room (6), or room (0) while a shiny ferry is in the room
    ColorScreen2,  // a second colour screen at (0, 0) unless one exists
    Unused,        // a mode the edge does not test
};

struct ExitCell {
    ExitAction action;
    short room;   // Goto, FerryGoto
    short value;  // entry position (Goto, Restart) or coordinate (SetX, SetY)
};

constexpr int EXIT_MODES_PER_EDGE = 3;

struct ExitRow {
    short room;
    ExitCell cells[EXIT_MODES_PER_EDGE];  // by the edge's modes, in order
};

struct ExitEdgeTable {
    const char* name;                        // "right", "left", "top", "bottom"
    const char* modes[EXIT_MODES_PER_EDGE];  // null past the edge's last mode
    const ExitRow* rows;                     // contiguous rooms, ascending
    size_t rowCount;
};

// The four edges' tables, indexed by ExitEdge.
const ExitEdgeTable& exit_edge_table(ExitEdge edge);

// The cell for `room` and `mode` at `edge`, or null when the room has no row
// there or the edge does not test the mode.
const ExitCell* exit_table_cell(ExitEdge edge, int room, const std::string& mode);

class Entity;

// The exit check (obj_player's step calls it once per ordinary step): for
// each edge the player stands beyond, in the order right, left, top, bottom,
// and unless a warp is under way, stores the crossing point (truncated toward
// zero) and the edge flags, then carries out the cell of the current room and
// mode of travel. The top edge always logs its line afterwards. Defined in
// ExitTableCheck.cpp (needs the runtime; the table does not).
void VornsCrazyOutsideOfRoomCode(Entity* player);
