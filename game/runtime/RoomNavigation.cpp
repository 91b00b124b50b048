// Room changes through the scene request the program registers: room_goto
// (with its stop for room -1) and room_restart. See RoomNavigation.h.
#include "RoomNavigation.h"

#include <cstdio>
#include <cstdlib>

#include "RoomNames.h"

namespace {

RoomChange roomChange = nullptr;
CurrentRoom currentRoom = nullptr;

void changeRoom(unsigned index) {
    if (roomChange) roomChange(index);
}

}  // namespace

void setRoomChange(RoomChange change, CurrentRoom current) {
    roomChange = change;
    currentRoom = current;
}

void room_goto(unsigned index) {
    if (index == 4294967295u) {
        puts("FRIGGLE NIPS");
        fflush(stdout);
        exit(42);
    }
    printf("room_goto(%s)\n", room_get_name(index).c_str());
    changeRoom(index);
}

void room_restart() {
    puts("room restart()");
    if (currentRoom) changeRoom(currentRoom());
}
