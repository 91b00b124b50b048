// Room-name table: the names of rooms 0 to 78, which select the room files
// (ROOMS/<name>.quorlsroom) and label the screen. Filled once at start-up by
// SET_ALL_ROOM_NAMES; slots 79 to 127 stay empty. Depends on nothing.
// Room navigation (room_goto, room_restart) lives with the game program.
#pragma once

#include <string>

// Rooms that the world has; each has a name and a room file.
constexpr unsigned QUORLS_ROOM_COUNT = 79;
// Slots of the name table; names beyond it are refused.
constexpr unsigned QUORLS_ROOM_SLOTS = 128;

extern std::string roomnames[QUORLS_ROOM_SLOTS];
extern unsigned maxsetroomnum;

// The name of each room as the table fills it, index = room number.
const char* quorls_room_table_name(unsigned index);

void SET_ALL_ROOM_NAMES();
void room_set_name(unsigned index, std::string name);
// "undefined" above slot 127 or above the highest index ever named.
std::string room_get_name(unsigned index);
