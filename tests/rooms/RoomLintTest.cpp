// Room lint: checks every compiled room file in Resources/ROOMS. Each file
// must end with the end record, hold known kinds only, and have the spawn
// markers the world sends players to, each above a floor; every terminal
// room its computer a walk from the entry-9 marker; glitch warps stand only in
// the rooms of their table, the operating system's figure only in room 74
// (once) and its call in room 35. Across rooms, every walking
// link of the screen-edge exit table lands the player on open ground, and
// every edge without one is walled. The checks themselves are tested on
// small hand-made files first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DoorTables.h"
#include "ExitTable.h"
#include "GlitchWarpTable.h"
#include "ObjectKindNumbers.h"
#include "Orvex-Buffer.h"
#include "PizzaSlots.h"
#include "RoomNames.h"
#include "RoomObjectNames.h"
#include "SpawnMarkers.h"
#include "TileKinds.h"
#include "harness/RoomFormat.h"

namespace {

struct RoomEntry {
    unsigned room;
    int entry;
};

// Every room serves entry positions 0 (doors, warps, the end of a speech, the
// launcher) and 9 (every terminal closes into a room at 9).
constexpr int kEntriesOfEveryRoom[] = {0, 9};

bool isMarkerEntry(int entry) { return spawn_marker_kind(entry) != 0; }

const DoorTable* const kDoorTables[] = {&door_table(), &house_door_table(), &secret_door_table()};

// Further (room, entry position) pairs that the world's tables send players
// to, read from the tables themselves: the three door tables, the exit
// table's moves that arrive at a spawn marker (a shiny ferry's ride), and the
// glitch warps' destinations.
std::vector<RoomEntry> tableEntries() {
    std::vector<RoomEntry> entries;
    for (const DoorTable* t : kDoorTables)
        for (size_t i = 0; i < t->rowCount; ++i)
            entries.push_back(
                {static_cast<unsigned>(t->rows[i].nextRoom), t->rows[i].entryPosition});
    for (int edge = 0; edge < EXIT_EDGE_COUNT; ++edge) {
        const ExitEdgeTable& t = exit_edge_table(static_cast<ExitEdge>(edge));
        for (size_t i = 0; i < t.rowCount; ++i)
            for (const ExitCell& c : t.rows[i].cells) {
                if (c.action == ExitAction::Goto && isMarkerEntry(c.value))
                    entries.push_back({static_cast<unsigned>(c.room), c.value});
                if (c.action == ExitAction::FerryGoto)
                    entries.push_back({static_cast<unsigned>(c.room), 0});
            }
    }
    for (size_t i = 0; i < GLITCH_WARP_ROUTE_COUNT; ++i) {
        const GlitchWarpRoute& w = GLITCH_WARP_ROUTES[i];
        entries.push_back({static_cast<unsigned>(w.nextRoom), w.entry});
        if (w.nextRoomWithScientist4 >= 0)
            entries.push_back({static_cast<unsigned>(w.nextRoomWithScientist4), w.entry});
    }
    return entries;
}

// The numbered scientists stay out of room 2: every speech ends there, and at
// the story's end room 2 is closed and holds the end scientist alone.
const std::set<unsigned short> kKeptOutOfRoom2 = {69, 70, 71, 72};

// The room that holds the pizza map.
constexpr unsigned kPizzaMapRoom = 74;

// Rooms that open a console from a computer: the fourteen terminal rooms and
// the three ghost-loop rooms. Each console closes into its room at entry 9,
// so the computer must be a walk along the floor from that marker.
constexpr unsigned kComputerRooms[] = {2,  20, 22, 24, 27, 28, 31, 32, 34,
                                       36, 37, 40, 43, 45, 75, 76, 77};
bool isSolid(unsigned short tile) { return tile_is_solid(tile); }

// Falls count as water: a player can switch them on under anything.
bool isWater(unsigned short tile) { return tile_is_water(tile, true); }

bool isMarker(unsigned short kind) { return spawn_marker_row(kind) != nullptr; }

// The screen cells a player stands on after walking and falling from the
// given cells (no tools, no escalators); falls into water end there.
std::set<std::pair<int, int>> standingCells(const unsigned short (&screen)[48][32],
                                            const std::vector<std::pair<int, int>>& starts) {
    auto open = [&](int c, int r) {
        return c >= 0 && c < 32 && r >= 0 && r < 48 && !isSolid(screen[r][c]) &&
               !isWater(screen[r][c]);
    };
    std::set<std::pair<int, int>> seen, standing;
    std::vector<std::pair<int, int>> todo(starts.begin(), starts.end());
    while (!todo.empty()) {
        auto [c, r] = todo.back();
        todo.pop_back();
        if (!open(c, r) || !seen.insert({c, r}).second) continue;
        if (r + 1 < 48 && open(c, r + 1)) {
            todo.push_back({c, r + 1});
            continue;
        }
        if (r + 1 >= 48 || !isSolid(screen[r + 1][c])) continue;  // water or the bottom edge below
        standing.insert({c, r});
        todo.push_back({c - 1, r});
        todo.push_back({c + 1, r});
    }
    return standing;
}

struct Record {
    unsigned short kind;
    short x, y;
};

// Reads records up to the end record; problems go into `problems`.
std::vector<Record> readRecords(Orvex::Buffer& buffer, std::vector<std::string>& problems) {
    std::vector<Record> records;
    for (;;) {
        unsigned remaining = buffer.getlength() - buffer.getcursor();
        if (remaining < 2) {
            problems.push_back("no end record");
            return records;
        }
        unsigned short kind = buffer.readuint16();
        if (kind == ROOM_END_KIND) {
            if (buffer.getlength() != buffer.getcursor())
                problems.push_back(std::to_string(buffer.getlength() - buffer.getcursor()) +
                                   " bytes after the end record");
            return records;
        }
        if (remaining < 6) {
            problems.push_back("a cut-off record and no end record");
            return records;
        }
        Record r{kind, buffer.readint16(), buffer.readint16()};
        records.push_back(r);
    }
}

// True when a player standing where the entry-9 marker drops it can walk to
// a computer on the same floor: every cell on the way open, no escalator to
// carry it off, and ground under each.
bool computerWithinWalk(const unsigned short (&screen)[48][32],
                        const std::vector<Record>& objects) {
    auto walkable = [&](int column, int row) {
        if (column < 0 || column >= 32 || row + 1 >= 48) return false;
        unsigned short cell = screen[row][column];
        return !isSolid(cell) && !isWater(cell) && cell != TILE_LADDER &&
               isSolid(screen[row + 1][column]);
    };
    for (const Record& marker : objects) {
        if (marker.kind != spawn_marker_kind(9)) continue;
        int column = (marker.x + 5) / 10, row = (marker.y + 5) / 10;
        if (column < 0 || column >= 32 || row < 0 || row >= 48) continue;
        while (row + 1 < 48 && !isSolid(screen[row + 1][column]) &&
               !isWater(screen[row + 1][column]))
            ++row;
        for (const Record& computer : objects) {
            // The computer's box is its cell, less the top pixel row.
            if (computer.kind != KIND_COMPUTER || (computer.y + 5) / 10 != row) continue;
            int target = (computer.x + 5) / 10;
            bool clear = true;
            for (int c = std::min(column, target); c <= std::max(column, target) && clear; ++c)
                clear = walkable(c, row);
            if (clear) return true;
        }
    }
    return false;
}

// One room file as the checks see it: its objects, and its screen's tiles
// (the aprons left out).
struct LintedRoom {
    unsigned room;
    unsigned short screen[48][32];
    std::vector<Record> objects;

    int count(unsigned short kind) const {
        int n = 0;
        for (const Record& o : objects) n += o.kind == kind;
        return n;
    }
};

using Problems = std::vector<std::string>;

std::string at(const Record& r) {
    return " at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")";
}

// Reads the records into `lint`; unknown kinds, tiles outside the grid and
// numbered scientists in room 2 are problems.
void readRoom(const std::string& bytes, LintedRoom& lint, Problems& problems) {
    Orvex::Buffer buffer;
    buffer.setbytes(bytes.data(), static_cast<unsigned>(bytes.size()));
    buffer.setmode(Orvex::Buffer::READ);
    for (auto& row : lint.screen)
        for (auto& cell : row) cell = TILE_EMPTY;
    for (const Record& r : readRecords(buffer, problems)) {
        if (!room_kind_is_known(r.kind)) {
            problems.push_back("unknown kind " + std::to_string(r.kind) + at(r));
        } else if (r.kind >= TILE_FIRST_KIND) {
            if (r.x < -32 || r.x > 63 || r.y < -48 || r.y > 95)
                problems.push_back("tile " + std::to_string(r.kind) + " outside the grid" + at(r));
            else if (r.x >= 0 && r.x < 32 && r.y >= 0 && r.y < 48)
                lint.screen[r.y][r.x] = r.kind;
        } else {
            lint.objects.push_back(r);
            if (lint.room == 2 && kKeptOutOfRoom2.count(r.kind))
                problems.push_back(std::string("object '") + room_object_name(r.kind) +
                                   "' in room 2" + at(r));
        }
    }
}

// A marker for every entry position the world sends players to here.
void checkEntryMarkers(const LintedRoom& lint, Problems& problems) {
    std::vector<int> entries(std::begin(kEntriesOfEveryRoom), std::end(kEntriesOfEveryRoom));
    for (const RoomEntry& e : tableEntries())
        if (e.room == lint.room) entries.push_back(e.entry);
    for (int entry : entries)
        if (!lint.count(spawn_marker_kind(entry)))
            problems.push_back("no spawn marker for entry position " + std::to_string(entry));
}

// The operating system's figure stands in room 74 alone, once; its call
// waits in room 35, where the glitch warp of room 7 leads.
void checkWarpsAtlasAndCall(const LintedRoom& lint, Problems& problems) {
    const int atlases = lint.count(KIND_VANTUATLAS);
    if (lint.count(KIND_GLITCHWARP) > 0 && !glitch_warp_route(static_cast<int>(lint.room)))
        problems.push_back("a glitch warp in a room its table does not route");
    if (lint.room == 74 && atlases != 1)
        problems.push_back(std::to_string(atlases) + " atlases in the atlas room");
    if (lint.room != 74 && atlases > 0) problems.push_back("an atlas outside room 74");
    if (lint.room == 35 && lint.count(KIND_VANTUCALL) == 0) problems.push_back("no call object");
}

// A room of a door table holds that door.
void checkTabledDoors(const LintedRoom& lint, Problems& problems) {
    for (const DoorTable* t : kDoorTables)
        if (door_destination(*t, static_cast<int>(lint.room)) && !lint.count(t->kind))
            problems.push_back(std::string("no '") + room_object_name(t->kind) + "'");
}

// Every door stands where a player from a spawn marker walks or falls to.
void checkDoorsWithinReach(const LintedRoom& lint, Problems& problems) {
    std::vector<std::pair<int, int>> starts;
    for (const Record& o : lint.objects)
        if (isMarker(o.kind)) starts.push_back({(o.x + 5) / 10, (o.y + 5) / 10});
    const std::set<std::pair<int, int>> standing = standingCells(lint.screen, starts);
    for (const Record& o : lint.objects) {
        if (o.kind != KIND_DOOR && o.kind != KIND_HOUSEDOOR && o.kind != KIND_SECRETDOOR) continue;
        if (!standing.count({(o.x + 5) / 10, (o.y + 5) / 10}))
            problems.push_back(std::string(room_object_name(o.kind)) + at(o) +
                               " is out of a walking player's reach");
    }
}

// One pizza prize in each slot's room, none elsewhere, each standing on a
// floor where a walker in the dark world reaches it.
void checkPizzaPrizes(const LintedRoom& lint, Problems& problems) {
    for (const Record& o : lint.objects) {
        if (o.kind != KIND_PIZZAPRIZE) continue;
        const std::string prize = "pizzaprize" + at(o);
        int column = (o.x + 5) / 10, row = (o.y + 5) / 10;
        if (o.x < 0 || column >= 32 || o.y < 0 || row + 1 >= 48)
            problems.push_back(prize + " is off the screen");
        else if (isSolid(lint.screen[row][column]) || isWater(lint.screen[row][column]) ||
                 !isSolid(lint.screen[row + 1][column]))
            problems.push_back(prize + " does not stand on a floor");
    }
    const int prizes = lint.count(KIND_PIZZAPRIZE);
    const int wanted = pizzaSlotOfRoom(static_cast<int>(lint.room)) ? 1 : 0;
    if (prizes != wanted)
        problems.push_back(std::to_string(prizes) + " pizza prizes, " + std::to_string(wanted) +
                           " wanted");
}

// The pizza map: a marker on each slot's map point, the boat marker and
// both grids, in its room only.
void checkPizzaMap(const LintedRoom& lint, Problems& problems) {
    std::vector<int> markersAt(PIZZA_SLOTS_COUNT, 0);
    int mapObjects = 0;
    for (const Record& o : lint.objects) {
        if (o.kind < KIND_PIZZAMARKER || o.kind > KIND_HOUSEGRID) continue;
        ++mapObjects;
        if (o.kind != KIND_PIZZAMARKER) continue;
        bool onPoint = false;
        for (int n = 0; n < PIZZA_SLOTS_COUNT; ++n)
            if (PIZZA_SLOTS[n].mapX == o.x && PIZZA_SLOTS[n].mapY == o.y) {
                ++markersAt[n];
                onPoint = true;
            }
        if (!onPoint) problems.push_back("pizzaMarker" + at(o) + " is on no map point");
    }
    if (lint.room == kPizzaMapRoom) {
        for (int n = 0; n < PIZZA_SLOTS_COUNT; ++n)
            if (markersAt[n] != 1)
                problems.push_back(std::to_string(markersAt[n]) +
                                   " markers on the map point of slot " + std::to_string(n + 1));
        for (unsigned short k : {KIND_BOATMARKER, KIND_MARKERGRID, KIND_HOUSEGRID})
            if (lint.count(k) != 1)
                problems.push_back(std::string("no single '") + room_object_name(k) + "'");
    } else if (mapObjects) {
        problems.push_back("pizza map objects outside the map room");
    }
}

// The player appears at a marker plus (5, 5) and must have a floor below.
void checkMarkerFloors(const LintedRoom& lint, Problems& problems) {
    for (const Record& o : lint.objects) {
        if (!isMarker(o.kind)) continue;
        const std::string marker = std::string(room_object_name(o.kind)) + at(o);
        int column = (o.x + 5) / 10, row = (o.y + 5) / 10;
        if (o.x + 5 < 0 || column >= 32 || o.y + 5 < 0 || row >= 48) {
            problems.push_back(marker + " is off the screen");
            continue;
        }
        if (isSolid(lint.screen[row][column]) || isWater(lint.screen[row][column])) {
            problems.push_back(marker + " stands inside a tile");
            continue;
        }
        unsigned short below = TILE_EMPTY;
        for (int r = row + 1; r < 48 && !isSolid(below) && !isWater(below); ++r)
            below = lint.screen[r][column];
        if (!isSolid(below))
            problems.push_back(marker +
                               (isWater(below) ? " is above water" : " has no floor below"));
    }
}

void checkComputerWithinWalk(const LintedRoom& lint, Problems& problems) {
    if (std::find(std::begin(kComputerRooms), std::end(kComputerRooms), lint.room) !=
            std::end(kComputerRooms) &&
        !computerWithinWalk(lint.screen, lint.objects))
        problems.push_back("no computer a walk along the floor from the entry-9 marker");
}

// One ACTION would wake both a computer and a talker standing together.
void checkTalkersApartFromComputers(const LintedRoom& lint, Problems& problems) {
    for (const Record& computer : lint.objects) {
        if (computer.kind != KIND_COMPUTER) continue;
        for (const Record& o : lint.objects) {
            const bool talker = o.kind == KIND_TELEPHONE || o.kind == KIND_TELEPHONEAGAIN ||
                                (o.kind >= KIND_SCIENTIST1 && o.kind <= KIND_SCIENTIST4);
            if (talker && std::abs(o.x - computer.x) < 20 && std::abs(o.y - computer.y) < 20)
                problems.push_back(std::string("'") + room_object_name(o.kind) +
                                   "' within a step of the computer" + at(computer));
        }
    }
}

// The checks of one room, in the order their problems are listed.
void (*const kRoomChecks[])(const LintedRoom&, Problems&) = {
    checkEntryMarkers,   checkWarpsAtlasAndCall, checkTabledDoors,
    checkDoorsWithinReach, checkPizzaPrizes,     checkPizzaMap,
    checkMarkerFloors,   checkComputerWithinWalk, checkTalkersApartFromComputers,
};

// Every problem of one room file, given its bytes.
std::vector<std::string> lintRoom(unsigned room, const std::string& bytes) {
    Problems problems;
    auto lint = std::make_unique<LintedRoom>();
    lint->room = room;
    readRoom(bytes, *lint, problems);
    for (auto check : kRoomChecks) check(*lint, problems);
    return problems;
}

// The whole tile grid of a room file (the screen and its aprons); cells
// outside it read as empty.
class Grid {
public:
    explicit Grid(const std::string& bytes) {
        for (auto& row : cells)
            for (auto& cell : row) cell = TILE_EMPTY;
        Orvex::Buffer buffer;
        buffer.setbytes(bytes.data(), static_cast<unsigned>(bytes.size()));
        buffer.setmode(Orvex::Buffer::READ);
        std::vector<std::string> ignored;
        for (const Record& r : readRecords(buffer, ignored))
            if (r.kind >= TILE_FIRST_KIND && inside(r.x, r.y)) cells[r.y + 48][r.x + 32] = r.kind;
    }
    unsigned short at(int x, int y) const {
        return inside(x, y) ? cells[y + 48][x + 32] : TILE_EMPTY;
    }
    bool solid(int x, int y) const { return isSolid(at(x, y)); }
    bool open(int x, int y) const { return !isSolid(at(x, y)) && !isWater(at(x, y)); }

private:
    static bool inside(int x, int y) { return x >= -32 && x <= 63 && y >= -48 && y <= 95; }
    unsigned short cells[144][96];
};

constexpr int LAST_COLUMN = 31, LAST_ROW = 47;

// Where a player on foot leaves a room by an edge: rows (side edges) or
// columns (top and bottom) of the edge's cells. A walker stands at a side
// edge on the row above a floor with nothing in its way just past the edge;
// it drops out of the bottom through an open bottom cell with nothing below;
// it rides out of the top only on an escalator.
std::vector<int> walkersWayOut(const Grid& g, ExitEdge edge) {
    std::vector<int> ways;
    if (edge == EXIT_RIGHT || edge == EXIT_LEFT) {
        int c = edge == EXIT_RIGHT ? LAST_COLUMN : 0,
            past = edge == EXIT_RIGHT ? LAST_COLUMN + 1 : -1;
        for (int r = 0; r < LAST_ROW; ++r)
            if (g.open(c, r) && !g.solid(past, r) && g.solid(c, r + 1)) ways.push_back(r);
    } else if (edge == EXIT_BOTTOM) {
        for (int c = 0; c <= LAST_COLUMN; ++c)
            if (g.open(c, LAST_ROW) && !g.solid(c, LAST_ROW + 1)) ways.push_back(c);
    } else {
        for (int c = 0; c <= LAST_COLUMN; ++c)
            if (g.at(c, 0) == TILE_LADDER && !g.solid(c, -1)) ways.push_back(c);
    }
    return ways;
}

// Problems of a walking move from one room's edge into `to` (the same room
// for a wrap or a restart): the walker must arrive on open ground, level with
// where it left (side edges), in open air (from above) or out of a wall (from
// below).
std::vector<std::string> walkingLinkProblems(const Grid& from, const Grid& to, ExitEdge edge) {
    std::vector<std::string> problems;
    for (int way : walkersWayOut(from, edge)) {
        std::string at = std::string(exit_edge_table(edge).name) + " edge at " +
                         (edge == EXIT_RIGHT || edge == EXIT_LEFT ? "row " : "column ") +
                         std::to_string(way);
        switch (edge) {
            case EXIT_RIGHT:
            case EXIT_LEFT: {
                int c = edge == EXIT_RIGHT ? 0 : LAST_COLUMN;
                if (!to.open(c, way))
                    problems.push_back(at + " lands inside a wall or water");
                else if (!to.solid(c, way + 1))
                    problems.push_back(at + " lands with no ground underfoot");
                break;
            }
            case EXIT_BOTTOM:
                if (!to.open(way, 0)) problems.push_back(at + " drops into a wall or water");
                break;
            case EXIT_TOP:
                if (!to.open(way, LAST_ROW)) problems.push_back(at + " rises into a wall or water");
                break;
            default: break;
        }
    }
    return problems;
}

// True when no walker can get beyond the edge: every cell along it, or the
// cell just past it, is solid.
bool walled(const Grid& g, ExitEdge edge) {
    for (int i = 0; i <= (edge == EXIT_RIGHT || edge == EXIT_LEFT ? LAST_ROW : LAST_COLUMN); ++i) {
        bool shut = false;
        switch (edge) {
            case EXIT_RIGHT: shut = g.solid(LAST_COLUMN, i) || g.solid(LAST_COLUMN + 1, i); break;
            case EXIT_LEFT: shut = g.solid(0, i) || g.solid(-1, i); break;
            case EXIT_TOP: shut = g.solid(i, 0) || g.solid(i, -1); break;
            default: shut = g.solid(i, LAST_ROW) || g.solid(i, LAST_ROW + 1); break;
        }
        if (!shut) return false;
    }
    return true;
}

// The room a walker arrives in by a walking cell, or -1 when the cell moves
// nobody (nothing, or no cell at all).
int walkingDestination(ExitEdge edge, int room) {
    const ExitCell* cell = exit_table_cell(edge, room, "WALKING");
    if (!cell) return -1;
    switch (cell->action) {
        case ExitAction::Goto: return cell->room;
        case ExitAction::Restart:
        case ExitAction::SetX:
        case ExitAction::SetY: return room;
        default: return -1;
    }
}

std::string roomFileBytes(unsigned room, bool* read) {
    Orvex::Buffer buffer;
    std::string path = std::string(QUORLS_RESOURCES_DIR) + "/ROOMS/" +
                       quorls_room_table_name(room) + ".quorlsroom";
    *read = buffer.readfromfile(path);
    return *read ? std::string(buffer.getbytes(), buffer.getlength()) : std::string();
}

// Little-endian room bytes from 16-bit words.
std::string bytesOf(const std::vector<int>& words) {
    std::string bytes;
    for (int w : words) {
        bytes += static_cast<char>(w & 0xFF);
        bytes += static_cast<char>((w >> 8) & 0xFF);
    }
    return bytes;
}

}  // namespace

TEST(RoomLintChecks, FindTheFaultsOfSmallFiles) {
    // A room that no table sends players to but at 0 and 9, and without a pizza slot.
    constexpr unsigned kRoomWithoutSlot = 56;
    // Markers for 0 and 9 at cell (1, 46) and (3, 46), a floor at row 47 below them.
    const std::vector<int> good = {50, 10, 460, 52, 30, 460, 4688, 1, 47, 4688, 3, 47};
    auto with = [&](std::vector<int> more) {
        std::vector<int> words = good;
        words.insert(words.end(), more.begin(), more.end());
        return words;
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } cases[] = {
        // clang-format off
        {"no end record", bytesOf(good), "no end record"},
        {"cut-off record", bytesOf(good) + bytesOf({65, 1}), "a cut-off record and no end record"},
        {"bytes after the end", bytesOf(with({0xFFFF, 65, 1, 2})), "6 bytes after the end record"},
        {"odd byte after the end", bytesOf(with({0xFFFF})) + "x", "1 bytes after the end record"},
        {"unknown object kind", bytesOf(with({FIRST_KIND_PAST_THE_OBJECTS, 0, 0, 0xFFFF})), "unknown kind 95 at (0, 0)"},
        {"instant rope", bytesOf(with({35, 0, 0, 0xFFFF})), "unknown kind 35"},
        {"kind 0", bytesOf(with({0, 0, 0, 0xFFFF})), "unknown kind 0"},
        {"tile without meaning", bytesOf(with({4671, 0, 0, 0xFFFF})), "unknown kind 4671"},
        {"tile kind beyond the table", bytesOf(with({4711, 0, 0, 0xFFFF})), "unknown kind 4711"},
        {"tile outside the grid", bytesOf(with({4688, 64, 0, 0xFFFF})), "tile 4688 outside the grid at (64, 0)"},
        {"prize in a room without a slot", bytesOf(with({24, 10, 450, 0xFFFF})), "1 pizza prizes, 0 wanted"},
        {"map marker off the map points", bytesOf(with({25, 61, 150, 0xFFFF})), "pizzaMarker at (61, 150) is on no map point"},
        {"map outside its room", bytesOf(with({27, 100, 100, 0xFFFF})), "pizza map objects outside the map room"},
        {"missing marker", bytesOf({50, 10, 460, 4688, 1, 47, 0xFFFF}), "no spawn marker for entry position 9"},
        // clang-format on
        {"marker without floor", bytesOf({50, 10, 460, 52, 30, 460, 4688, 1, 47, 0xFFFF}),
         "player3 at (30, 460) has no floor below"},
        {"marker above water", bytesOf(with({52, 50, 100, 4680, 5, 30, 0xFFFF})),
         "player3 at (50, 100) is above water"},
        {"marker in a wall", bytesOf(with({50, 100, 100, 4661, 10, 10, 0xFFFF})),
         "player1 at (100, 100) stands inside a tile"},
        {"marker off the screen", bytesOf(with({50, 320, 100, 0xFFFF})),
         "player1 at (320, 100) is off the screen"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(lintRoom(kRoomWithoutSlot, c.bytes),
                    ::testing::Contains(::testing::HasSubstr(c.problem)))
            << c.what;

    EXPECT_THAT(lintRoom(kRoomWithoutSlot, bytesOf(with({0xFFFF}))), ::testing::IsEmpty());
    // A floor under an escalator and a house tile still counts; the apron is not the screen.
    EXPECT_THAT(lintRoom(kRoomWithoutSlot, bytesOf(with({51, 200, 100, 4670, 20, 20, 4694, 20, 30,
                                                         4661, 20, 40, 4688, -1, 47, 0xFFFF}))),
                ::testing::IsEmpty());
    EXPECT_THAT(lintRoom(2, bytesOf(with({0xFFFF}))),
                ::testing::IsSupersetOf({"no spawn marker for entry position 1", "no 'door'",
                                         "no 'housedoor'", "0 pizza prizes, 1 wanted"}));
    // A numbered scientist is refused in room 2 only; the end scientist is welcome there.
    EXPECT_THAT(lintRoom(2, bytesOf(with({72, 100, 100, 74, 120, 100, 0xFFFF}))),
                ::testing::Contains("object 'scientist4' in room 2 at (100, 100)"));
    EXPECT_THAT(lintRoom(2, bytesOf(with({74, 120, 100, 0xFFFF}))),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("in room 2"))));
    EXPECT_THAT(lintRoom(kRoomWithoutSlot, bytesOf(with({72, 100, 100, 0xFFFF}))),
                ::testing::IsEmpty());
    // Room 2 holds slot 1's prize: on the floor, or floating.
    EXPECT_THAT(lintRoom(2, bytesOf(with({24, 10, 460, 0xFFFF}))),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("pizza"))));
    EXPECT_THAT(lintRoom(2, bytesOf(with({24, 10, 400, 0xFFFF}))),
                ::testing::Contains("pizzaprize at (10, 400) does not stand on a floor"));
    EXPECT_THAT(lintRoom(74, bytesOf(with({25, 60, 150, 25, 60, 150, 0xFFFF}))),
                ::testing::IsSupersetOf({"2 markers on the map point of slot 1",
                                         "0 markers on the map point of slot 44",
                                         "no single 'boatMarker'"}));
    // Room 40's doors lead to 39 and 42; room 20's secret door arrives at 8.
    EXPECT_THAT(
        lintRoom(20, bytesOf(with({0xFFFF}))),
        ::testing::IsSupersetOf({"no spawn marker for entry position 8", "no 'secretdoor'"}));
    // A door on the floor next to the markers is in reach; one on a ledge,
    // behind a wall or over water is not.
    EXPECT_THAT(
        lintRoom(kRoomWithoutSlot,
                 bytesOf(with({4688, 0, 47, 4688, 2, 47, 4688, 4, 47, 65, 0, 460, 0xFFFF}))),
        ::testing::IsEmpty());
    const struct {
        const char* what;
        std::vector<int> words;
    } outOfReach[] = {
        {"on a ledge", {4688, 6, 40, 66, 60, 390, 0xFFFF}},
        {"behind a wall", {4688, 4, 47, 4688, 5, 47, 4661, 4, 46, 67, 50, 460, 0xFFFF}},
        {"above water", {4680, 7, 47, 65, 70, 460, 0xFFFF}},
    };
    for (const auto& c : outOfReach)
        EXPECT_THAT(lintRoom(kRoomWithoutSlot, bytesOf(with(c.words))),
                    ::testing::Contains(::testing::HasSubstr("is out of a walking player's reach")))
            << c.what;
    // The operating system's figure and its call.
    EXPECT_THAT(lintRoom(40, bytesOf(with({KIND_VANTUATLAS, 100, 100, 0xFFFF}))),
                ::testing::Contains("an atlas outside room 74"));
    EXPECT_THAT(lintRoom(74, bytesOf(with({0xFFFF}))),
                ::testing::Contains("0 atlases in the atlas room"));
    EXPECT_THAT(
        lintRoom(74, bytesOf(with({KIND_VANTUATLAS, 100, 100, KIND_VANTUATLAS, 200, 100, 0xFFFF}))),
        ::testing::Contains("2 atlases in the atlas room"));
    EXPECT_THAT(lintRoom(35, bytesOf(with({0xFFFF}))), ::testing::Contains("no call object"));
    EXPECT_THAT(lintRoom(40, bytesOf(with({KIND_GLITCHWARP, 100, 100, 0xFFFF}))),
                ::testing::Contains("a glitch warp in a room its table does not route"));
    // Room 28's door is part of the fixture, as its table asks, and so is its
    // pizza slot's prize and, a terminal room, its computer on the entry-9
    // marker's cell.
    EXPECT_THAT(
        lintRoom(28, bytesOf(with({KIND_GLITCHWARP, 100, 100, KIND_DOOR, 10, 460, KIND_PIZZAPRIZE,
                                   10, 460, KIND_COMPUTER, 30, 460, 0xFFFF}))),
        ::testing::IsEmpty());
    // Room 7 is where the warp of room 35 leads at entry position 1.
    EXPECT_THAT(lintRoom(7, bytesOf(with({0xFFFF}))),
                ::testing::Contains("no spawn marker for entry position 1"));
}

TEST(RoomLintChecks, AComputerRoomNeedsAComputerAWalkFromTheEntry9Marker) {
    // Markers for 0 and 9 at cells (1, 46) and (3, 46) over a floor at row 47
    // from column 0 to 8.
    auto with = [](std::vector<int> more, int gapAt = -1) {
        std::vector<int> words = {50, 10, 460, 52, 30, 460};
        for (int c = 0; c <= 8; ++c)
            if (c != gapAt) words.insert(words.end(), {4688, c, 47});
        words.insert(words.end(), more.begin(), more.end());
        words.push_back(0xFFFF);
        return bytesOf(words);
    };
    const std::string missing = "no computer a walk along the floor from the entry-9 marker";
    const struct {
        const char* what;
        std::string bytes;
        bool reachable;
    } cases[] = {
        // clang-format off
        {"on the floor, two cells on", with({KIND_COMPUTER, 50, 460}), true},
        {"on the marker's own cell", with({KIND_COMPUTER, 30, 460}), true},
        {"dropped onto: the marker hangs in the air", with({52, 70, 400, KIND_COMPUTER, 80, 460}), true},
        {"no computer", with({}), false},
        {"beyond a gap in the floor", with({KIND_COMPUTER, 60, 460}, 4), false},
        {"behind a wall", with({4661, 4, 46, KIND_COMPUTER, 60, 460}), false},
        {"past an escalator", with({4670, 4, 46, KIND_COMPUTER, 60, 460}), false},
        {"a row up", with({KIND_COMPUTER, 50, 450}), false},
        {"off the floor's end", with({KIND_COMPUTER, 100, 460}), false},
        // clang-format on
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems = lintRoom(40, c.bytes);
        if (c.reachable)
            EXPECT_THAT(problems, ::testing::Not(::testing::Contains(missing))) << c.what;
        else
            EXPECT_THAT(problems, ::testing::Contains(missing)) << c.what;
    }
    // No telephone or scientist where ACTION at the computer would reach it too.
    EXPECT_THAT(lintRoom(40, with({KIND_COMPUTER, 50, 460, KIND_SCIENTIST2, 40, 464})),
                ::testing::Contains("'scientist2' within a step of the computer at (50, 460)"));
    EXPECT_THAT(lintRoom(40, with({KIND_COMPUTER, 50, 460, KIND_TELEPHONE, 80, 460})),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("within a step"))));
    // Rooms without a terminal need none.
    EXPECT_THAT(lintRoom(41, with({})), ::testing::Not(::testing::Contains(missing)));
}

TEST(RoomLint, EveryRoomFilePassesTheChecks) {
    for (unsigned room = 0; room < QUORLS_ROOM_COUNT; ++room) {
        bool read = false;
        std::string bytes = roomFileBytes(room, &read);
        std::string name = quorls_room_table_name(room);
        if (!read) {
            ADD_FAILURE() << "room " << room << " (" << name << "): no room file in ROOMS";
            continue;
        }
        for (const std::string& problem : lintRoom(room, bytes))
            ADD_FAILURE() << "room " << room << " (" << name << "): " << problem;
    }
}

TEST(RoomLintChecks, WalkingLinksAndWalls) {
    // Small rooms: a floor at row 45 across the screen, with changes.
    auto room = [](std::vector<int> extra, int gapAt = 99) {
        std::vector<int> words;
        for (int c = -2; c <= 33; ++c)
            if (c != gapAt) words.insert(words.end(), {4688, c, 45});
        words.insert(words.end(), extra.begin(), extra.end());
        words.push_back(0xFFFF);
        return Grid(bytesOf(words));
    };
    const Grid flat = room({});
    EXPECT_THAT(walkersWayOut(flat, EXIT_RIGHT), ::testing::ElementsAre(44));
    // Row 47 under this thin floor counts as open: the lint does not ask
    // whether a walker can get there, so real floors run down to row 47.
    EXPECT_THAT(walkersWayOut(flat, EXIT_BOTTOM), ::testing::SizeIs(32));
    EXPECT_THAT(walkingLinkProblems(flat, flat, EXIT_RIGHT), ::testing::IsEmpty());
    EXPECT_THAT(walkingLinkProblems(flat, flat, EXIT_LEFT), ::testing::IsEmpty());

    const struct {
        const char* what;
        Grid to;
        ExitEdge edge;
        const char* problem;
    } cases[] = {
        // clang-format off
        {"wall at the arrival", room({4661, 0, 44}), EXIT_RIGHT, "right edge at row 44 lands inside a wall or water"},
        {"water at the arrival", room({4680, 31, 44}), EXIT_LEFT, "left edge at row 44 lands inside a wall or water"},
        {"floor lower over there", room({4688, 0, 46}, 0), EXIT_RIGHT, "right edge at row 44 lands with no ground underfoot"},
        {"ceiling under a drop", room({4661, 3, 0}), EXIT_BOTTOM, "bottom edge at column 3 drops into a wall or water"},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_THAT(walkingLinkProblems(flat, c.to, c.edge), ::testing::Contains(c.problem))
            << c.what;

    // A wall just past the edge stops walkers before it; so does one on it.
    std::vector<int> pastRight, onLeft, sealedTop;
    for (int r = 0; r < 48; ++r) pastRight.insert(pastRight.end(), {4688, 32, r});
    for (int r = 0; r < 48; ++r) onLeft.insert(onLeft.end(), {4661, 0, r});
    for (int c = 0; c < 32; ++c) sealedTop.insert(sealedTop.end(), {4661, c, 0});
    EXPECT_TRUE(walled(room(pastRight), EXIT_RIGHT));
    EXPECT_THAT(walkersWayOut(room(pastRight), EXIT_RIGHT), ::testing::IsEmpty());
    EXPECT_TRUE(walled(room(onLeft), EXIT_LEFT));
    EXPECT_TRUE(walled(room(sealedTop), EXIT_TOP));
    EXPECT_FALSE(walled(flat, EXIT_TOP));
    EXPECT_FALSE(walled(flat, EXIT_RIGHT));
    // Out of the top only on an escalator.
    EXPECT_THAT(walkersWayOut(room({4670, 7, 0}), EXIT_TOP), ::testing::ElementsAre(7));
}

TEST(RoomLint, WalkingLinksLandOnOpenGroundAndDeadEndsAreWalled) {
    std::vector<std::unique_ptr<Grid>> grids;
    for (unsigned r = 0; r < QUORLS_ROOM_COUNT; ++r) {
        bool read = false;
        std::string bytes = roomFileBytes(r, &read);
        grids.emplace_back(read ? new Grid(bytes) : nullptr);
    }
    for (unsigned r = 0; r < QUORLS_ROOM_COUNT; ++r) {
        if (!grids[r]) continue;  // reported by the check of every room file
        for (int e = 0; e < EXIT_EDGE_COUNT; ++e) {
            ExitEdge edge = static_cast<ExitEdge>(e);
            int to = walkingDestination(edge, static_cast<int>(r));
            if (to < 0) {
                if (!walled(*grids[r], edge))
                    ADD_FAILURE() << "room " << r << ": its " << exit_edge_table(edge).name
                                  << " edge leads nowhere on foot and is not walled";
                continue;
            }
            if (!grids[to]) continue;
            for (const std::string& problem : walkingLinkProblems(*grids[r], *grids[to], edge))
                ADD_FAILURE() << "room " << r << " to room " << to << ": " << problem;
        }
    }
}

namespace {

// The underground rooms are each a place of their own: no two of them share
// more than this part of their solid cells (solid in both, over solid in
// either), so a player walking through can tell them apart.
constexpr unsigned kFirstUndergroundRoom = 46, kLastUndergroundRoom = 70;
constexpr double kMostSharedRock = 0.70;

double sharedRock(const Grid& a, const Grid& b) {
    int both = 0, either = 0;
    for (int y = 0; y <= LAST_ROW; ++y)
        for (int x = 0; x <= LAST_COLUMN; ++x) {
            const bool inA = a.solid(x, y), inB = b.solid(x, y);
            both += inA && inB;
            either += inA || inB;
        }
    return either ? double(both) / either : 1.0;
}

struct NumberedGrid {
    unsigned room;
    const Grid* grid;
};

// Every pair of rooms alike beyond the limit, and the most alike pair seen.
std::vector<std::string> alikeRooms(const std::vector<NumberedGrid>& rooms,
                                    std::string* mostAlike = nullptr) {
    std::vector<std::string> problems;
    double most = -1;
    for (size_t i = 0; i < rooms.size(); ++i)
        for (size_t j = i + 1; j < rooms.size(); ++j) {
            const double shared = sharedRock(*rooms[i].grid, *rooms[j].grid);
            const std::string text =
                "rooms " + std::to_string(rooms[i].room) + " and " + std::to_string(rooms[j].room) +
                " share " + std::to_string(int(shared * 100 + 0.5)) + " % of their solid cells";
            if (shared > kMostSharedRock) problems.push_back(text);
            if (mostAlike && shared > most) {
                most = shared;
                *mostAlike = text;
            }
        }
    return problems;
}

}  // namespace

TEST(RoomLintChecks, RoomsTooAlikeAreNamed) {
    // A floor three rows deep (96 cells); the same with four lumps more; and
    // the floor under a roof six rows deep.
    std::vector<int> floor;
    for (int y = 45; y <= 47; ++y)
        for (int x = 0; x < 32; ++x) floor.insert(floor.end(), {4688, x, y});
    std::vector<int> lumps = floor, roofed = floor;
    for (int x = 10; x < 14; ++x) lumps.insert(lumps.end(), {4688, x, 44});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 32; ++x) roofed.insert(roofed.end(), {4661, x, y});
    for (auto* words : {&floor, &lumps, &roofed}) words->push_back(0xFFFF);
    const Grid a(bytesOf(floor)), b(bytesOf(lumps)), c(bytesOf(roofed));
    EXPECT_THAT(alikeRooms({{1, &a}, {2, &b}}),
                ::testing::ElementsAre("rooms 1 and 2 share 96 % of their solid cells"));
    EXPECT_THAT(alikeRooms({{1, &a}, {3, &c}}), ::testing::IsEmpty()) << "96 of 288 cells";
    EXPECT_THAT(alikeRooms({{1, &a}, {2, &b}, {3, &c}}), ::testing::SizeIs(1));
}

TEST(RoomLint, UndergroundRoomsAreEachAPlaceOfTheirOwn) {
    std::vector<std::unique_ptr<Grid>> grids;
    std::vector<NumberedGrid> rooms;
    for (unsigned r = kFirstUndergroundRoom; r <= kLastUndergroundRoom; ++r) {
        bool read = false;
        std::string bytes = roomFileBytes(r, &read);
        if (!read) continue;  // reported by the check of every room file
        grids.emplace_back(new Grid(bytes));
        rooms.push_back({r, grids.back().get()});
    }
    std::string mostAlike;
    for (const std::string& problem : alikeRooms(rooms, &mostAlike)) ADD_FAILURE() << problem;
    std::printf("Most alike underground rooms: %s\n", mostAlike.c_str());
}
