// The roads of the world, for the room lint: which rooms a player can reach
// from the start room, and which places inside each room a player arriving
// by its ways in can get to. Rooms are read from their compiled files.
//
// The model is simple and errs on the side of "not reachable":
// - a player is a cell of the screen; it stands in an open cell (neither
//   solid nor water) above a solid or escalator cell, walks one cell left or
//   right into an open cell, and falls straight down until it stands; water
//   kills it on the way;
// - an escalator carries it up its column to stand on the top step;
// - a hookshot (the default tool) pulls it up its column to the first solid
//   cell overhead within 24 cells, and leaves it there only when that cell
//   lies above the screen: the player then crosses the top edge in the mode
//   "HOOKSHOT" (a hook that bites under the screen's top lets it fall back);
// - a magic block lifts it up to 7 cells (it appears in the player's cell
//   and rises 6), stays as ground under it, and carries it over the top edge
//   in the mode "MAGIC" from near the top; blocks stack;
// - a boat carries a player who arrives by boat, or who reaches a boat placed
//   in the room, to the right edge in the mode "FERRY", over water and
//   ground until a wall stops it; the rider can leave it on a magic block,
//   and the boat waits a column left of the block: a player who walks left
//   off the stack and falls straight onto its deck sails on.
// The world switches are the player's to set at any console, so escalators
// run, waterfalls are off and the magic block is at hand. The pocket check
// takes the switches one set at a time instead (`Moves`): without a console a
// player keeps the set it came with.
//
// Across rooms the screen-edge exit table leads on; objects lead on by their
// own tables (object roads: doors, warps, gates); a reachable computer leads
// to every terminal room by TRAVEL.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ExitTable.h"

namespace roads {

constexpr int COLUMNS = 32, ROWS = 48;

struct Record {
    unsigned short kind;
    short x, y;
};

// Object and tile records of a compiled room file, up to its end record.
std::vector<Record> readRecords(const std::string& bytes);

// A room's whole tile grid (the screen and its aprons, cells x -32..63 and
// y -48..95) and its objects; cells outside the grid read as empty.
class Room {
public:
    Room() = default;
    explicit Room(const std::string& bytes);

    unsigned short at(int x, int y) const;
    bool solid(int x, int y) const;
    bool water(int x, int y) const;
    bool waterfall(int x, int y) const;  // water only with the waterfalls switch on
    bool escalator(int x, int y) const;
    bool open(int x, int y) const { return !solid(x, y) && !water(x, y); }
    void setTile(int x, int y, unsigned short kind);

    std::vector<Record> objects;

private:
    std::vector<unsigned short> cells = std::vector<unsigned short>(144 * 96, 4660);
};

// A place on the screen: a cell, column x and row y.
struct Cell {
    int x, y;
    bool operator<(const Cell& o) const { return y != o.y ? y < o.y : x < o.x; }
    bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
};

// How a player arrives in a room: set down at a cell, on a boat, on a magic
// block that rises from its cell, or pulled up its column by an instant shot.
enum class By { Foot, Boat, Magic, Hook };

struct Arrival {
    Cell at;
    By by = By::Foot;
};

// A crossing of one of the screen's edges: at which cell (the row of a side
// edge, the column of the top or bottom) and in which mode of travel.
struct Crossing {
    ExitEdge edge;
    int along;
    std::string mode;
    bool operator<(const Crossing& o) const {
        if (edge != o.edge) return edge < o.edge;
        if (along != o.along) return along < o.along;
        return mode < o.mode;
    }
};

// Everything a player can get to in one room from some arrivals.
struct Reach {
    std::set<Cell> standing;       // cells it can stand in
    std::set<Crossing> crossings;  // edges it can cross
};

// What a player can do in a room: the tools and the world switches it
// carries. The default is the world search's: every tool at hand, escalators
// running, waterfalls off, falls straight down.
struct Moves {
    bool hook = true;         // the hookshot (the magic switch off)
    bool magic = true;        // the magic block (the magic switch on)
    bool ladders = true;      // escalators carry
    bool waterfalls = false;  // waterfalls and slimefalls run, and drown
    bool steer = false;       // a falling player walks sideways, a column every four rows
};

Reach reachInRoom(const Room& room, const std::vector<Arrival>& arrivals, const Moves& moves = {});

// The ways a room offers onward, for the pocket check: objects that lead on
// when touched (doors with a row for the room, warps, computers) and whether
// a room rebuilt by its exit table counts as a way on (it does once the
// blackout has changed the room's tiles: the rebuilt room has them back).
struct WaysOn {
    int room = -1;  // the room's number, for the exit table
    std::vector<Record> objects;
    bool restartLeadsOn = false;
};

// Places in a room that a player arriving by `arrivals` can stand in, from
// which no way on can be reached: neither an exit of the exit table into
// another room (walking, falling, the tools, a boat), nor an object of
// `ways`. `places` gets every place reached.
std::vector<Cell> pocketsInRoom(const Room& room, const std::vector<Arrival>& arrivals,
                                const Moves& moves, const WaysOn& ways,
                                std::set<Cell>* places = nullptr);

// An arrival that `moves` allows: a magic-block arrival needs the magic
// block, a hook from below the hookshot.
bool arrivalAllowed(const Arrival& arrival, const Moves& moves);

// Whether a player standing in one of `standing` touches an object at pixel
// (x, y) (objects are about a cell wide and up to two cells tall).
bool touches(const std::set<Cell>& standing, int x, int y);

// A way onward that an object of a room offers: touching an object of `kind`
// in `room` sends the player to `toRoom` at `entry`.
struct ObjectRoad {
    int room;
    unsigned short kind;
    int toRoom;
    int entry;
    std::string what;  // "door", "glitch warp" ...
};

// One room reached, and how.
struct RoomVisit {
    bool reached = false;
    std::string how;  // the first road found into the room
    std::vector<Arrival> arrivals;
    Reach reach;
};

// The whole world from room 2's entry position 0, over the exit table, the
// object roads and TRAVEL from reachable computers to `terminalRooms`.
std::vector<RoomVisit> exploreWorld(const std::vector<Room>& rooms,
                                    const std::vector<ObjectRoad>& objectRoads,
                                    const std::vector<int>& terminalRooms, const Moves& moves = {});

// The cell a spawn marker at pixel (x, y) puts the player in.
Cell markerCell(int x, int y);

}  // namespace roads
