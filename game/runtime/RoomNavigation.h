// Room changes: room_goto (used only by Game's end step) and room_restart
// (re-enter the room that began last). Both request a new room scene through
// the program; the switch happens at the start of the next active update, and
// of several requests in one frame only the last counts.
// The program registers how a room begins when it starts; until then a
// change goes nowhere. Depends on the room-name table.
#pragma once

// Begins the room of an index: the program's scene request.
using RoomChange = void (*)(unsigned room);
void setRoomChange(RoomChange change);

// 4294967295 (-1) ends the process with exit code 42 after "FRIGGLE NIPS".
void room_goto(unsigned index);
void room_restart();
