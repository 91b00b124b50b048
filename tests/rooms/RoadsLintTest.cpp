// Room lint, the roads: every room 2 to 77 can be reached in play from the
// start room, by walking, falling, escalators, the hookshot, the magic block
// and boats across the screen-edge exit table, by the objects that lead on,
// and by TRAVEL from a computer; and in every room, what a player comes
// there for (doors, computers, prizes, characters) stands where a player
// arriving by the room's ways in can get to. Rooms only a console reaches
// are listed by name. And no room holds a pocket: from every place a player
// can get to, with the tools and switches it came with, a way on stays within
// reach (an exit into another room, a door, a warp, a computer, a boat), also
// after the blackout of a pizza prize has turned the room's tiles to blocks;
// rooms the exit table makes a trap are listed by name with its reason. The
// model is tested on small hand-made rooms first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "DoorTables.h"
#include "GlitchWarpTable.h"
#include "ObjectKinds.h"
#include "RoomNames.h"
#include "RoomObjectNames.h"
#include "RoomRoads.h"
#include "SpawnMarkers.h"
#include "TerminalTable.h"
#include "TileKinds.h"

namespace {

using roads::Room;

// A console (Backspace) opens anywhere, and TRAVEL or DEBUG GO from it reach
// any room: those roads count only for these rooms, which no table leads to.
constexpr int kConsoleOnlyRooms[] = {74, 75, 76, 77};

// Objects that lead on, read from their own tables: touching one sends the
// player to a room and entry position. The doors' tables (a secret door needs
// the waterfalls, which are the player's to set) and the glitch warps (with
// scientist 4 in the room a warp leads elsewhere: both roads count).
std::vector<roads::ObjectRoad> objectRoads() {
    std::vector<roads::ObjectRoad> found;
    for (const DoorTable* t : {&door_table(), &house_door_table(), &secret_door_table()})
        for (size_t i = 0; i < t->rowCount; ++i)
            found.push_back({t->rows[i].room, t->kind, t->rows[i].nextRoom,
                             t->rows[i].entryPosition, t->className});
    for (size_t i = 0; i < GLITCH_WARP_ROUTE_COUNT; ++i) {
        const GlitchWarpRoute& w = GLITCH_WARP_ROUTES[i];
        found.push_back({w.room, KIND_GLITCHWARP, w.nextRoom, w.entry, "obj_glitchwarp"});
        if (w.nextRoomWithScientist4 >= 0)
            found.push_back({w.room, KIND_GLITCHWARP, w.nextRoomWithScientist4, w.entry,
                             "obj_glitchwarp with scientist 4"});
    }
    return found;
}

// What a player comes to a room for: it must stand within reach.
constexpr unsigned short kMustReach[] = {
    // clang-format off
    KIND_COMPUTER,     KIND_TELEPHONE,  KIND_TELEPHONEAGAIN, KIND_DOOR,       KIND_HOUSEDOOR,
    KIND_SECRETDOOR,   KIND_DIMENSIONDOOR, KIND_PIZZAPRIZE, KIND_SCIENTIST1, KIND_SCIENTIST2,
    KIND_SCIENTIST3,   KIND_SCIENTIST4, KIND_SCIENTISTK,     KIND_ENDSCIENTIST, KIND_GLITCHWARP,
    // clang-format on
    KIND_VANTUATLAS,
};

std::vector<int> terminalRooms() {
    std::vector<int> rooms;
    for (const TerminalRow& t : TERMINAL_TABLE) rooms.push_back(t.room);
    return rooms;
}

std::string roomLabel(int room) {
    return "room " + std::to_string(room) + " (" + quorls_room_table_name(unsigned(room)) + ")";
}

std::vector<Room> compiledRooms() {
    std::vector<Room> rooms;
    for (unsigned r = 0; r < QUORLS_ROOM_COUNT; ++r) {
        std::ifstream in(std::string(QUORLS_RESOURCES_DIR) + "/ROOMS/" + quorls_room_table_name(r) +
                             ".quorlsroom",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        rooms.emplace_back(bytes.str());
    }
    return rooms;
}

// For a room nobody reaches: the roads out of reached rooms that would lead
// there, which the player cannot take.
std::string blockedRoadsInto(int room, const std::vector<roads::RoomVisit>& visits,
                             const std::vector<roads::ObjectRoad>& objects) {
    std::string text;
    for (int from = 0; from < int(visits.size()); ++from) {
        if (!visits[size_t(from)].reached) continue;
        for (int edge = 0; edge < EXIT_EDGE_COUNT; ++edge) {
            const ExitEdgeTable& t = exit_edge_table(ExitEdge(edge));
            std::string modes;
            for (int m = 0; m < EXIT_MODES_PER_EDGE && t.modes[m]; ++m) {
                const ExitCell* c = exit_table_cell(ExitEdge(edge), from, t.modes[m]);
                if (c && (c->action == ExitAction::Goto || c->action == ExitAction::FerryGoto) &&
                    c->room == room)
                    modes += std::string(modes.empty() ? "" : ", ") + t.modes[m];
            }
            if (!modes.empty())
                text += "; " + roomLabel(from) + "'s " + t.name + " edge (" + modes +
                        ") is out of reach";
        }
        for (const roads::ObjectRoad& o : objects)
            if (o.room == from && o.toRoom == room)
                text += "; " + roomLabel(from) + "'s " + o.what + " is out of reach or missing";
    }
    return text.empty() ? "; no road leads there" : text;
}

// Every room 2 to 77 that no road reaches, with the roads that fail.
std::vector<std::string> unreachableRooms(const std::vector<Room>& rooms,
                                          const std::vector<roads::ObjectRoad>& objects) {
    std::vector<roads::RoomVisit> visits = roads::exploreWorld(rooms, objects, terminalRooms());
    std::vector<std::string> problems;
    for (int r = 2; r <= 77; ++r) {
        if (visits[size_t(r)].reached) continue;
        bool consoleOnly = false;
        for (int c : kConsoleOnlyRooms) consoleOnly = consoleOnly || c == r;
        if (!consoleOnly)
            problems.push_back(roomLabel(r) + " cannot be reached" +
                               blockedRoadsInto(r, visits, objects));
    }
    return problems;
}

// A small world: room 2 with its start marker and its door, room 3 walled on
// the left with its way out to the right (to room 19), room 19 with a floor.
std::vector<Room> smallWorld() {
    std::vector<Room> rooms(QUORLS_ROOM_COUNT);
    for (int r : {2, 3, 19})
        for (int x = -2; x < 34; ++x) rooms[size_t(r)].setTile(x, 45, 4688);
    rooms[2].objects = {{50, 150, 439}, {65, 270, 440}};
    for (int y = 0; y < 45; ++y) rooms[3].setTile(0, y, 4661);
    rooms[3].objects = {{50, 30, 439}};
    return rooms;
}

// ---- Pockets: places a player gets into and cannot leave without K or a
// console.

// Rooms whose exit table leads nowhere else (every edge wraps, rebuilds the
// room or does nothing, or leads only into such a room) and which hold no
// door, warp or computer: by design a player in them stays until K or a
// console (the abyss rooms, the K screen, the world atlas; the world's end,
// where the ending plays, leads only into the abyss).
constexpr int kTrapRooms[] = {18, 71, 72, 73, 74};

// The switch sets a player can carry into a room: without a console they stay.
struct SwitchSet {
    roads::Moves moves;
};

std::vector<SwitchSet> switchSets() {
    std::vector<SwitchSet> sets;
    for (bool magic : {false, true})
        for (bool ladders : {false, true})
            for (bool waterfalls : {false, true}) {
                roads::Moves m;
                m.hook = !magic;
                m.magic = magic;
                m.ladders = ladders;
                m.waterfalls = waterfalls;
                m.steer = true;
                sets.push_back({m});
            }
    return sets;
}

std::string switchName(const roads::Moves& m) {
    return std::string(m.magic ? "the magic block" : "the hookshot") +
           (m.ladders ? ", escalators on" : ", escalators off") +
           (m.waterfalls ? ", waterfalls on" : ", waterfalls off");
}

// What leads on from a room when touched: its doors that have a row for the
// room (the secret door exists with the waterfalls on), its warps with a
// route, and its computers.
roads::WaysOn waysOnOf(int r, const Room& room, const std::vector<roads::ObjectRoad>& roadsOut,
                       const roads::Moves& m) {
    roads::WaysOn ways;
    ways.room = r;
    for (const roads::Record& o : room.objects) {
        bool leads = o.kind == KIND_COMPUTER;
        for (const roads::ObjectRoad& road : roadsOut)
            if (road.room == r && road.kind == o.kind && road.toRoom != r) leads = true;
        if (o.kind == KIND_SECRETDOOR && !m.waterfalls) leads = false;
        if (leads) ways.objects.push_back(o);
    }
    return ways;
}

// Names the ways on that a room has: its exits into other rooms and its
// objects that lead on.
std::string waysOnText(int r, const roads::WaysOn& ways) {
    std::string text;
    for (int edge = 0; edge < EXIT_EDGE_COUNT; ++edge) {
        const ExitEdgeTable& t = exit_edge_table(ExitEdge(edge));
        std::string modes;
        for (int m = 0; m < EXIT_MODES_PER_EDGE && t.modes[m]; ++m) {
            const ExitCell* c = exit_table_cell(ExitEdge(edge), r, t.modes[m]);
            if (!c) continue;
            if ((c->action == ExitAction::Goto && c->room != r) ||
                c->action == ExitAction::FerryGoto || c->action == ExitAction::ColorScreen2)
                modes += std::string(modes.empty() ? "" : ", ") + t.modes[m];
        }
        if (!modes.empty())
            text +=
                std::string(text.empty() ? "" : ", ") + "the " + t.name + " edge (" + modes + ")";
    }
    for (const roads::Record& o : ways.objects)
        text += std::string(text.empty() ? "" : ", ") + "the " + room_object_name(o.kind) +
                " at (" + std::to_string(o.x) + ", " + std::to_string(o.y) + ")";
    return text.empty() ? "no way on at all" : text;
}

bool listedTrap(int r) {
    return std::find(std::begin(kTrapRooms), std::end(kTrapRooms), r) != std::end(kTrapRooms);
}

// Why the exit table makes a room a trap, or "" when some edge leads on into
// a room that is not a trap itself.
std::string trapReason(int r) {
    std::string into;
    for (int edge = 0; edge < EXIT_EDGE_COUNT; ++edge) {
        const ExitEdgeTable& t = exit_edge_table(ExitEdge(edge));
        for (int m = 0; m < EXIT_MODES_PER_EDGE && t.modes[m]; ++m) {
            const ExitCell* c = exit_table_cell(ExitEdge(edge), r, t.modes[m]);
            if (!c) continue;
            if (c->action == ExitAction::FerryGoto || c->action == ExitAction::ColorScreen2)
                return "";
            if (c->action != ExitAction::Goto || c->room == r) continue;
            if (!listedTrap(c->room)) return "";
            if (into.find(roomLabel(c->room)) == std::string::npos)
                into += std::string(into.empty() ? "" : ", ") + roomLabel(c->room);
        }
    }
    return into.empty() ? "the exit table wraps or rebuilds the room at every edge"
                        : "the exit table's only exits lead into " + into + ", a trap";
}

std::string cellsText(const std::vector<roads::Cell>& cells) {
    std::string text;
    size_t shown = 0;
    for (const roads::Cell& c : cells) {
        if (++shown > 8) {
            text += " and " + std::to_string(cells.size() - 8) + " more";
            break;
        }
        text += std::string(shown > 1 ? ", " : "") + "(" + std::to_string(c.x) + ", " +
                std::to_string(c.y) + ")";
    }
    return text;
}

// The places each room can be arrived at: wherever the world's roads arrive
// with any switch set, and every spawn marker.
std::vector<std::vector<roads::Arrival>> arrivalsOfEveryRoom(
    const std::vector<Room>& rooms, const std::vector<roads::ObjectRoad>& roadsOut) {
    std::vector<std::set<std::pair<roads::Cell, roads::By>>> seen(rooms.size());
    std::vector<std::vector<roads::Arrival>> arrivals(rooms.size());
    auto add = [&](size_t r, const roads::Arrival& a) {
        if (seen[r].insert({a.at, a.by}).second) arrivals[r].push_back(a);
    };
    for (const SwitchSet& set : switchSets()) {
        roads::Moves straight =
            set.moves;  // the world search's falls: faster, nearly the same arrivals
        straight.steer = false;
        std::vector<roads::RoomVisit> visits =
            roads::exploreWorld(rooms, roadsOut, terminalRooms(), straight);
        for (size_t r = 0; r < rooms.size(); ++r)
            for (const roads::Arrival& a : visits[r].arrivals) add(r, a);
    }
    for (size_t r = 0; r < rooms.size(); ++r)
        for (const roads::Record& o : rooms[r].objects)
            for (int entry : {0, 1, 9, 8, 7})
                if (o.kind == spawn_marker_kind(entry))
                    add(r, {roads::markerCell(o.x, o.y), roads::By::Foot});
    return arrivals;
}

// The room as a blackout leaves it: every screen tile of the blackout set
// turned to a block.
Room blackedOut(const Room& room) {
    Room dark = room;
    for (int y = 0; y < roads::ROWS; ++y)
        for (int x = 0; x < roads::COLUMNS; ++x)
            if (tile_in_blackout_set(room.at(x, y))) dark.setTile(x, y, 4682);
    return dark;
}

// Every pocket of room `r` for every switch set, in normal play and, in a
// room with a pizza prize, after the blackout of taking it (the player stands
// where it took the prize; the room's tiles stay so until it is rebuilt).
std::vector<std::string> pocketsOf(int r, const Room& room,
                                   const std::vector<roads::Arrival>& arrivals,
                                   const std::vector<roads::ObjectRoad>& roadsOut) {
    std::vector<std::string> problems;
    // The escalator and waterfall switches matter only where their tiles are.
    bool escalators = false, waterfalls = false;
    for (int y = -48; y < 96; ++y)
        for (int x = -32; x < 64; ++x) {
            escalators = escalators || room.escalator(x, y);
            waterfalls = waterfalls || room.waterfall(x, y);
        }
    for (const SwitchSet& set : switchSets()) {
        const roads::Moves& m = set.moves;
        if ((m.ladders && !escalators) || (m.waterfalls && !waterfalls)) continue;
        roads::WaysOn ways = waysOnOf(r, room, roadsOut, m);
        std::set<roads::Cell> places;
        std::vector<roads::Cell> pockets = roads::pocketsInRoom(room, arrivals, m, ways, &places);
        if (!pockets.empty())
            problems.push_back(roomLabel(r) + ", with " + switchName(m) + ": from " +
                               cellsText(pockets) + " no way on can be reached (" +
                               waysOnText(r, ways) + ")");

        for (const roads::Record& prize : room.objects) {
            if (prize.kind != KIND_PIZZAPRIZE) continue;
            Room dark = blackedOut(room);
            std::vector<roads::Arrival> takers;
            for (const roads::Cell& c : places)
                if (roads::touches({c}, prize.x, prize.y) && dark.open(c.x, c.y))
                    takers.push_back({c, roads::By::Foot});
            roads::WaysOn darkWays = ways;
            darkWays.restartLeadsOn = true;
            std::vector<roads::Cell> darkPockets = roads::pocketsInRoom(dark, takers, m, darkWays);
            if (!darkPockets.empty())
                problems.push_back(roomLabel(r) + " after the blackout of its pizza prize at (" +
                                   std::to_string(prize.x) + ", " + std::to_string(prize.y) +
                                   "), with " + switchName(m) + ": from " + cellsText(darkPockets) +
                                   " no way on can be reached (" + waysOnText(r, darkWays) + ")");
        }
    }
    return problems;
}

TEST(RoomRoads, WalkingFallingAndTheToolsInOneRoom) {
    Room room;
    for (int x = 0; x < 32; ++x) room.setTile(x, 45, 4688);    // the floor
    for (int x = 20; x < 32; ++x) room.setTile(x, 30, 4688);   // a ledge 15 rows up
    for (int y = 40; y <= 44; ++y) room.setTile(10, y, 4688);  // a wall five cells high
    for (int y = 39; y <= 44; ++y) room.setTile(25, y, 4670);  // an escalator
    room.setTile(3, -3, 4682);  // something above the screen for a hook
    room.setTile(5, 44, 4680);  // water
    roads::Reach reach = roads::reachInRoom(room, {{{15, 44}}});
    EXPECT_TRUE(reach.standing.count({11, 44}));
    EXPECT_TRUE(reach.standing.count({10, 39})) << "magic blocks lift the player onto the wall";
    EXPECT_TRUE(reach.standing.count({9, 44})) << "and it steps down beyond it";
    EXPECT_TRUE(reach.standing.count({20, 29})) << "and onto the ledge";
    EXPECT_TRUE(reach.standing.count({25, 38})) << "the escalator carries the player to its top";
    EXPECT_TRUE(reach.standing.count({15, 37})) << "a magic block lifts the player seven cells";
    EXPECT_TRUE(reach.standing.count({15, 30})) << "and blocks stack";
    EXPECT_TRUE(reach.crossings.count({EXIT_RIGHT, 44, "WALKING"}));
    EXPECT_FALSE(reach.crossings.count({EXIT_LEFT, 44, "WALKING"}));

    // The water drowns a walker going further left; nothing overhead lets the
    // player out of the top, but the hook bites above the screen in column 3
    // for a player standing high enough.
    EXPECT_FALSE(reach.standing.count({4, 44}));
    EXPECT_FALSE(reach.crossings.count({EXIT_LEFT, 44, "WALKING"}));
    EXPECT_FALSE(reach.crossings.count({EXIT_TOP, 3, "HOOKSHOT"}));
    for (int x = 0; x < 6; ++x) room.setTile(x, 21, 4688);
    reach = roads::reachInRoom(room, {{{3, 20}}});
    EXPECT_TRUE(reach.crossings.count({EXIT_TOP, 3, "HOOKSHOT"}));
    EXPECT_FALSE(reach.crossings.count({EXIT_TOP, 1, "HOOKSHOT"}))
        << "24 cells is as far as a hook climbs";

    // A magic block from below the screen rises through a shaft in the floor,
    // but a player carried up through a pool under a bridge drowns.
    Room above;
    for (int x = 0; x < 32; ++x) above.setTile(x, 45, 4688);
    above.setTile(8, 45, 4660);
    above.setTile(20, 45, 4682);
    above.setTile(20, 46, 4680);
    reach = roads::reachInRoom(above, {{{8, 48}, roads::By::Magic}, {{20, 48}, roads::By::Magic}});
    EXPECT_TRUE(reach.standing.count({8, 41}));
    EXPECT_TRUE(reach.standing.count({9, 44})) << "and steps off onto the floor";
    EXPECT_FALSE(reach.standing.count({20, 46}));
}

TEST(RoomRoads, ABrokenLinkNamesTheRoomAndTheRoad) {
    std::vector<roads::ObjectRoad> doorOnly = {{2, 65, 3, 0, "door"}};
    std::vector<Room> rooms = smallWorld();
    std::vector<roads::RoomVisit> visits = roads::exploreWorld(rooms, doorOnly, {});
    ASSERT_TRUE(visits[19].reached);
    EXPECT_EQ(visits[19].how, "room 3's right edge (WALKING)");

    // A wall across room 3, floor to ceiling, cuts the way to its right edge.
    for (int x = 0; x < 32; ++x) rooms[3].setTile(x, 30, 4661);
    for (int y = 30; y < 45; ++y) rooms[3].setTile(20, y, 4661);
    std::vector<std::string> problems = unreachableRooms(rooms, doorOnly);
    std::string lock;
    for (const std::string& p : problems)
        if (p.rfind("room 19 ", 0) == 0) lock = p;
    EXPECT_EQ(lock,
              "room 19 (lock) cannot be reached; room 3 (pizzaport)'s right edge (WALKING, MAGIC, "
              "FERRY) is out of reach");
}

TEST(RoomRoads, TheObjectRoadsComeFromTheirTables) {
    std::vector<roads::ObjectRoad> found = objectRoads();
    auto leads = [&](int room, unsigned short kind, int to) {
        for (const roads::ObjectRoad& o : found)
            if (o.room == room && o.kind == kind && o.toRoom == to) return true;
        return false;
    };
    EXPECT_TRUE(leads(20, KIND_SECRETDOOR, 21));
    EXPECT_TRUE(leads(24, KIND_HOUSEDOOR, 25));
    EXPECT_TRUE(leads(7, KIND_GLITCHWARP, 35));

    // Without its secret door the outer gates lead nowhere into the garden.
    std::vector<Room> rooms = compiledRooms();
    auto& objects = rooms[20].objects;
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const roads::Record& o) { return o.kind == KIND_SECRETDOOR; }),
                  objects.end());
    std::string garden;
    for (const std::string& p : unreachableRooms(rooms, found))
        if (p.rfind("room 21 ", 0) == 0) garden = p;
    EXPECT_EQ(garden,
              "room 21 (garden) cannot be reached; room 20 (quorl)'s obj_secretdoor is out of "
              "reach or missing");
}

TEST(RoomRoads, EveryRoomCanBeReachedFromTheStart) {
    std::vector<std::string> problems = unreachableRooms(compiledRooms(), objectRoads());
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " rooms cannot be reached in play:" << text;
    std::string consoleOnly;
    for (int r : kConsoleOnlyRooms) consoleOnly += "\n  " + roomLabel(r);
    std::printf("Rooms reached only from a console:%s\n", consoleOnly.c_str());
}

TEST(RoomRoads, WhatARoomOffersStandsWithinReach) {
    std::vector<Room> rooms = compiledRooms();
    std::vector<roads::RoomVisit> visits =
        roads::exploreWorld(rooms, objectRoads(), terminalRooms());
    // A room only a console reaches is entered at its markers for entry
    // positions 0 and 9 (DEBUG GO, TRAVEL).
    for (int r : kConsoleOnlyRooms) {
        if (visits[size_t(r)].reached) continue;
        std::vector<roads::Arrival> arrivals;
        for (const roads::Record& o : rooms[size_t(r)].objects)
            if (o.kind == spawn_marker_kind(0) || o.kind == spawn_marker_kind(9))
                arrivals.push_back({roads::markerCell(o.x, o.y), roads::By::Foot});
        visits[size_t(r)].reach = roads::reachInRoom(rooms[size_t(r)], arrivals);
        visits[size_t(r)].reached = true;
    }
    std::vector<std::string> problems;
    for (int r = 2; r <= 78; ++r) {
        if (!visits[size_t(r)].reached) continue;
        for (const roads::Record& o : rooms[size_t(r)].objects)
            for (unsigned short k : kMustReach)
                if (o.kind == k && !roads::touches(visits[size_t(r)].reach.standing, o.x, o.y))
                    problems.push_back(roomLabel(r) + ": " + room_object_name(o.kind) + " at (" +
                                       std::to_string(o.x) + ", " + std::to_string(o.y) +
                                       ") is out of reach");
    }
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << text;
}

TEST(RoomRoads, APocketNamesTheRoomThePlaceAndTheWaysOn) {
    // Room 3's floor with a pit two cells deep between its door and its right
    // edge: a player walking right drops into it and, hook or magic block,
    // cannot climb out (the hook bites in the roof and lets it fall back, the
    // block rises into the roof's notch above the pit).
    Room room;
    for (int x = -2; x < 34; ++x) room.setTile(x, 45, 4688);
    for (int x = 0; x < 32; ++x) room.setTile(x, 20, 4688);  // the roof
    for (int y = 21; y < 45; ++y) room.setTile(0, y, 4661);  // walled on the left
    for (int y = 43; y < 45; ++y) {
        room.setTile(19, y, 4688);
        room.setTile(22, y, 4688);
    }
    room.setTile(20, 45, 4660);
    room.setTile(21, 45, 4660);
    room.setTile(20, 46, 4688);
    room.setTile(21, 46, 4688);
    for (int y = 21; y < 43; ++y)
        room.setTile(22, y, 4661);  // the pit's far side goes up to the roof
    room.objects = {{50, 30, 439}, {52, 100, 439}, {KIND_DOOR, 60, 440}};
    std::vector<roads::Arrival> arrivals = {{roads::markerCell(30, 439)},
                                            {roads::markerCell(100, 439)}};
    std::vector<std::string> found = pocketsOf(3, room, arrivals, objectRoads());
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0],
              "room 3 (pizzaport), with the hookshot, escalators off, waterfalls off: from (20, "
              "45), (21, 45) no way "
              "on can be reached (the right edge (WALKING, MAGIC, FERRY), the left edge (WALKING, "
              "MAGIC), the top "
              "edge (WALKING, MAGIC, HOOKSHOT), the bottom edge (WALKING, FERRY), the door at (60, "
              "440))");

    // Filled in, the pit is floor again and the room holds no pocket.
    room.setTile(20, 45, 4688);
    room.setTile(21, 45, 4688);
    for (int y = 21; y < 43; ++y) room.setTile(22, y, 4660);
    EXPECT_THAT(pocketsOf(3, room, arrivals, objectRoads()), ::testing::IsEmpty());
}

TEST(RoomRoads, ABoatWaitsUnderTheBlocksItLaunchedForItsRider) {
    // The open sea of room 9 with an island overhead: a rider lifted off the
    // deck under it walks back off the stack, falls onto the waiting boat and
    // sails on. Where a lip under the island walls the stack in on the left,
    // the boat is out of reach.
    Room sea;
    for (int x = -2; x < 34; ++x) sea.setTile(x, 45, 4680);
    for (int x = 14; x <= 16; ++x) sea.setTile(x, 30, 4688);
    roads::Moves magic;
    magic.hook = false;
    magic.steer = true;
    const std::vector<roads::Arrival> byBoat = {{{0, 44}, roads::By::Boat}};
    const roads::WaysOn ways{9, {}, false};
    std::set<roads::Cell> places;
    EXPECT_THAT(roads::pocketsInRoom(sea, byBoat, magic, ways, &places), ::testing::IsEmpty());
    EXPECT_TRUE(places.count({15, 31})) << "the stack stops under the island";

    sea.setTile(13, 31, 4688);
    EXPECT_THAT(roads::pocketsInRoom(sea, byBoat, magic, ways),
                ::testing::ElementsAre(roads::Cell{14, 31}));
}

TEST(RoomRoads, NoRoomHoldsAPocket) {
    std::vector<Room> rooms = compiledRooms();
    std::vector<roads::ObjectRoad> roadsOut = objectRoads();
    std::vector<std::vector<roads::Arrival>> arrivals = arrivalsOfEveryRoom(rooms, roadsOut);
    std::vector<std::string> problems;
    std::string traps;
    for (int r = 2; r <= 77; ++r) {
        const bool listed = listedTrap(r);
        const std::string reason = trapReason(r);
        bool hasWayOnObject = !waysOnOf(r, rooms[size_t(r)], roadsOut, {}).objects.empty();
        const bool trap = !reason.empty() && !hasWayOnObject;
        if (trap != listed) {
            problems.push_back(roomLabel(r) +
                               (trap ? " is a trap by the exit table but not listed as one"
                                     : " is listed as a trap but leads on"));
            continue;
        }
        if (trap) {
            traps += "\n  " + roomLabel(r) + ": " + reason;
            continue;
        }
        std::vector<std::string> found =
            pocketsOf(r, rooms[size_t(r)], arrivals[size_t(r)], roadsOut);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " pockets:" << text;
    std::printf("Rooms the exit table makes a trap:%s\n", traps.c_str());
}

}  // namespace
