// Door tables: where each of the three doors leads from each room. A row
// gives the next room and the entry position that opening the door writes
// into Game; a room without a row changes no room. Plain data with no
// dependencies, so the room lint reads the same tables the doors use.
#pragma once

#include <cstddef>

struct DoorRow {
    int room;
    int nextRoom;
    int entryPosition;
};

struct DoorTable {
    const char* className;
    unsigned short kind;
    const DoorRow* rows;
    size_t rowCount;
};

const DoorTable& door_table();         // obj_door
const DoorTable& house_door_table();   // obj_housedoor
const DoorTable& secret_door_table();  // obj_secretdoor

// The row of `room` in `table`, or null.
const DoorRow* door_destination(const DoorTable& table, int room);
