// The three door tables as data.
#include "DoorTables.h"

#include "ObjectKindNumbers.h"

namespace {

// Each row reads room, next room, entry position. A way back may sit in another table: 44 leads to
// 45 here, and 45 back to 44 among the house doors.
constexpr DoorRow DOOR_ROWS[] = {
    {2, 3, 0},   {3, 2, 0},   {20, 30, 0}, {30, 20, 1}, {36, 37, 0}, {37, 36, 1}, {38, 39, 0},
    {39, 40, 0}, {40, 39, 1}, {44, 45, 0}, {25, 26, 0}, {26, 25, 1}, {27, 28, 0}, {28, 27, 1},
};

constexpr DoorRow HOUSE_DOOR_ROWS[] = {
    {2, 3, 0},   {3, 2, 1},   {43, 44, 0}, {44, 43, 1}, {45, 44, 1},
    {24, 25, 0}, {39, 38, 0}, {25, 24, 1}, {32, 33, 0}, {33, 32, 1},
};

// The ways back from 21 and 42 use entry positions 8 and 7, where the other two tables use just 0
// and 1.
constexpr DoorRow SECRET_DOOR_ROWS[] = {
    {20, 21, 0},
    {21, 20, 8},
    {40, 42, 0},
    {42, 40, 7},
};

// Takes the row count from the array's type, so adding a row needs no second edit. The table keeps
// a pointer to the rows, which must therefore outlive it.
template <size_t N>
constexpr DoorTable tableOf(const char* name, unsigned short kind, const DoorRow (&rows)[N]) {
    return DoorTable{name, kind, rows, N};
}

constexpr DoorTable DOORS = tableOf("obj_door", KIND_DOOR, DOOR_ROWS);
constexpr DoorTable HOUSE_DOORS = tableOf("obj_housedoor", KIND_HOUSEDOOR, HOUSE_DOOR_ROWS);
constexpr DoorTable SECRET_DOORS = tableOf("obj_secretdoor", KIND_SECRETDOOR, SECRET_DOOR_ROWS);

}  // namespace

const DoorTable& door_table() { return DOORS; }
const DoorTable& house_door_table() { return HOUSE_DOORS; }
const DoorTable& secret_door_table() { return SECRET_DOORS; }

// The first match wins, so a second row for the same room in one table would never be used.
const DoorRow* door_destination(const DoorTable& table, int room) {
    for (size_t i = 0; i < table.rowCount; ++i)
        if (table.rows[i].room == room) return &table.rows[i];
    return nullptr;
}
