// Room changes through the game program's scene requests: room_goto (with
// its stop for room -1) and room_restart. Depends on the program and the
// room-name table. See RoomNavigation.h.
#include "RoomNavigation.h"

#include <cstdio>
#include <cstdlib>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "RoomNames.h"

void room_goto(unsigned index) {
    if (index == 4294967295u) {
        puts("FRIGGLE NIPS");
        fflush(stdout);
        exit(42);
    }
    printf("room_goto(%s)\n", room_get_name(index).c_str());
    __quorlsprogram->gotoQuorlsRoom(index);
}

void room_restart() {
    puts("room restart()");
    __quorlsprogram->gotoQuorlsRoom(__quorlsprogram->currentRoom);
}
