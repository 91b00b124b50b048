// Room changes: room_goto (used only by Game's end step) and room_restart
// (re-enter the room that began last). Both request a new room scene through
// the program; the switch happens at the start of the next active update, and
// of several requests in one frame only the last counts.
// The program registers how a room begins, and which room is current, when
// it starts; until then a change goes nowhere. Depends on the room-name table.
#pragma once

// Begins the room of an index: the program's scene request; and the room
// that began last, which room_restart begins again.
using RoomChange = void (*)(unsigned room);
using CurrentRoom = unsigned (*)();
void setRoomChange(RoomChange change, CurrentRoom current);

// 4294967295 (-1) ends the process with exit code 42 after "FRIGGLE NIPS".
void room_goto(unsigned index);
void room_restart();
