// Room lint, the roads: every room 2 to 77 can be reached in play from the
// start room, by walking, falling, escalators, the hookshot, the magic block
// and boats across the screen-edge exit table, by the objects that lead on,
// and by TRAVEL from a computer; and in every room, what a player comes
// there for (doors, computers, prizes, characters) stands where a player
// arriving by the room's ways in can get to. Rooms only a console reaches
// are listed by name. The model is tested on small hand-made rooms first.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "DoorTables.h"
#include "GlitchWarpTable.h"
#include "ObjectKinds.h"
#include "RoomNames.h"
#include "RoomObjectNames.h"
#include "RoomRoads.h"
#include "TerminalTable.h"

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
            found.push_back({t->rows[i].room, t->kind, t->rows[i].nextRoom, t->rows[i].entryPosition, t->className});
    for (size_t i = 0; i < GLITCH_WARP_ROUTE_COUNT; ++i) {
        const GlitchWarpRoute& w = GLITCH_WARP_ROUTES[i];
        found.push_back({w.room, KIND_GLITCHWARP, w.nextRoom, w.entry, "obj_glitchwarp"});
        if (w.nextRoomWithScientist4 >= 0)
            found.push_back({w.room, KIND_GLITCHWARP, w.nextRoomWithScientist4, w.entry, "obj_glitchwarp with scientist 4"});
    }
    return found;
}

// What a player comes to a room for: it must stand within reach.
constexpr unsigned short kMustReach[] = {
    KIND_COMPUTER,     KIND_TELEPHONE,  KIND_TELEPHONEAGAIN, KIND_DOOR,       KIND_HOUSEDOOR,
    KIND_SECRETDOOR,   KIND_DIMENSIONDOOR, KIND_PIZZAPRIZE, KIND_SCIENTIST1, KIND_SCIENTIST2,
    KIND_SCIENTIST3,   KIND_SCIENTIST4, KIND_SCIENTISTK,     KIND_ENDSCIENTIST, KIND_GLITCHWARP,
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
        std::ifstream in(std::string(QUORLS_RESOURCES_DIR) + "/ROOMS/" + quorls_room_table_name(r) + ".quorlsroom",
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
                if (c && (c->action == ExitAction::Goto || c->action == ExitAction::FerryGoto) && c->room == room)
                    modes += std::string(modes.empty() ? "" : ", ") + t.modes[m];
            }
            if (!modes.empty()) text += "; " + roomLabel(from) + "'s " + t.name + " edge (" + modes + ") is out of reach";
        }
        for (const roads::ObjectRoad& o : objects)
            if (o.room == from && o.toRoom == room)
                text += "; " + roomLabel(from) + "'s " + o.what + " is out of reach or missing";
    }
    return text.empty() ? "; no road leads there" : text;
}

// Every room 2 to 77 that no road reaches, with the roads that fail.
std::vector<std::string> unreachableRooms(const std::vector<Room>& rooms, const std::vector<roads::ObjectRoad>& objects) {
    std::vector<roads::RoomVisit> visits = roads::exploreWorld(rooms, objects, terminalRooms());
    std::vector<std::string> problems;
    for (int r = 2; r <= 77; ++r) {
        if (visits[size_t(r)].reached) continue;
        bool consoleOnly = false;
        for (int c : kConsoleOnlyRooms) consoleOnly = consoleOnly || c == r;
        if (!consoleOnly) problems.push_back(roomLabel(r) + " cannot be reached" + blockedRoadsInto(r, visits, objects));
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

TEST(RoomRoads, WalkingFallingAndTheToolsInOneRoom) {
    Room room;
    for (int x = 0; x < 32; ++x) room.setTile(x, 45, 4688);  // the floor
    for (int x = 20; x < 32; ++x) room.setTile(x, 30, 4688);  // a ledge 15 rows up
    for (int y = 40; y <= 44; ++y) room.setTile(10, y, 4688);  // a wall five cells high
    for (int y = 39; y <= 44; ++y) room.setTile(25, y, 4670);  // an escalator
    room.setTile(3, -3, 4682);                               // something above the screen for a hook
    room.setTile(5, 44, 4680);                               // water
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
    EXPECT_FALSE(reach.crossings.count({EXIT_TOP, 1, "HOOKSHOT"})) << "24 cells is as far as a hook climbs";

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
    EXPECT_EQ(lock, "room 19 (lock) cannot be reached; room 3 (pizzaport)'s right edge (WALKING, MAGIC, FERRY) is out of reach");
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
    EXPECT_EQ(garden, "room 21 (garden) cannot be reached; room 20 (quorl)'s obj_secretdoor is out of reach or missing");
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
    std::vector<roads::RoomVisit> visits = roads::exploreWorld(rooms, objectRoads(), terminalRooms());
    // A room only a console reaches is entered at its markers for entry
    // positions 0 and 9 (DEBUG GO, TRAVEL).
    for (int r : kConsoleOnlyRooms) {
        if (visits[size_t(r)].reached) continue;
        std::vector<roads::Arrival> arrivals;
        for (const roads::Record& o : rooms[size_t(r)].objects)
            if (o.kind == roads::markerKind(0) || o.kind == roads::markerKind(9))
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
                                       std::to_string(o.x) + ", " + std::to_string(o.y) + ") is out of reach");
    }
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << text;
}

}  // namespace
