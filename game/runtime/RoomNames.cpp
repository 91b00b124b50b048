// Room-name table: the names of rooms 0 to 78 and the lookup by number.
// Depends on nothing. Rooms 75 to 77 are named after the terminals' hidden
// travel words in capitals; room 78 is the ending's room.
#include "RoomNames.h"

std::string roomnames[QUORLS_ROOM_SLOTS];
// Highest index named so far; room_set_name only ever raises it. Before the first naming, room 0
// answers an empty string and room 1 "undefined".
unsigned maxsetroomnum = 0;

namespace {

// The position is the room number, so an inserted name renumbers all rooms after it ("e1" is 46).
// A missing entry would leave a null pointer at the end, which SET_ALL_ROOM_NAMES cannot turn into
// a string.
constexpr const char* kRoomNames[QUORLS_ROOM_COUNT] = {
    "fullscreen",
    "init",
    "pizzaplace",
    "pizzaport",
    "pizzaport2",  // 0-4
    "pizzasky",
    "pizzaroad",
    "pizzaroad2",
    "pizzaferry",
    "pizzaferry2",  // 5-9
    "pizzaferry3",
    "pizzaferry3b",
    "pizzaferry4",
    "pizzaferry4b",
    "pizzaferry4c",  // 10-14
    "pizzaferry5",
    "pizzaferry6",
    "pizzawall",
    "pizzaend",
    "lock",  // 15-19
    "quorl",
    "garden",
    "mountainside",
    "mountainsideb",
    "waterhouse",  // 20-24
    "room16",
    "room17",
    "room18",
    "slimegrotto",
    "sciencedimension",  // 25-29
    "antechamber",
    "slimelake",
    "room21",
    "room22",
    "slimelake2",  // 30-34
    "room23",
    "slimecave",
    "slimecaveb",
    "slimecavec",
    "slimecave2",  // 35-39
    "mountain",
    "mountainb",
    "secretquorl",
    "outsidehouse",
    "sciencehouse",   // 40-44
    "sciencehouse2",  // 45
    "e1",
    "e2",
    "e3",
    "e4",
    "e5",
    "e6",
    "e7",
    "e8",
    "e9",
    "e10",  // 46-55
    "e11",
    "e12",
    "e13",
    "e14",
    "e15",
    "e16",
    "e17",
    "e18",
    "e19",
    "e20",  // 56-65
    "e21",
    "e22",
    "e23",
    "e24",
    "e25",  // 66-70
    "secretabyss",
    "abyss",
    "kscreen",
    "worldatlas",          // 71-74
    "HAZBRULQELTODWAMSY",  // 75
    "GORVABELYQ",          // 76
    "HEKWARITOZ",          // 77
    "QOTRAWELMUDSYKBEHZ",  // 78
};

}  // namespace

// Reads the constant table, so it works before the names are filled in and ignores later renaming.
const char* quorls_room_table_name(unsigned index) {
    return index < QUORLS_ROOM_COUNT ? kRoomNames[index] : "";
}

// Going through room_set_name also raises maxsetroomnum to 78, which makes these rooms visible to
// room_get_name.
void SET_ALL_ROOM_NAMES() {
    for (unsigned i = 0; i < QUORLS_ROOM_COUNT; ++i) room_set_name(i, kRoomNames[i]);
}

void room_set_name(unsigned index, std::string name) {
    if (index >= QUORLS_ROOM_SLOTS) return;
    // Naming a slot beyond the table opens the gap below it: after naming 100, rooms 79 to 99
    // answer an empty string rather than "undefined".
    if (maxsetroomnum < index) maxsetroomnum = index;
    roomnames[index] = std::move(name);
}

std::string room_get_name(unsigned index) {
    // BufferFromRoom compares against this exact word to skip opening a file.
    if (index >= QUORLS_ROOM_SLOTS || index > maxsetroomnum) return "undefined";
    return roomnames[index];
}
