// obj_ferry2: makes its boat where it stands when the room is entered at entry
// position 1, and leaves otherwise. Depends on Game and obj_ferry.
#include "obj_ferry2.h"

#include "Game.h"
#include "GameGlobals.h"
#include "obj_ferry.h"
#include "scQuorlsRoom.h"

void obj_ferry2::ev_create() {
    if (!game || game->entryPosition != 1) {
        instance_destroy();
        return;
    }
    instance_create(x, y, new obj_ferry(ownerRoom));  // the spawn point stays, inert
}
