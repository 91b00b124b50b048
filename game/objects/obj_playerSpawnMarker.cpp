// obj_playerSpawnMarker: creates the player for its entry position or leaves.
// Depends on obj_player, Game, the room's instance_create and the globals.
#include "obj_playerSpawnMarker.h"

#include "Game.h"
#include "GameGlobals.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"

void obj_playerSpawnMarker::ev_create() {
    if (game && game->entryPosition == entryPosition) {
        game->player = instance_create(x + 5.0f, y + 5.0f, new obj_player(ownerRoom));
    } else {
        instance_destroy();
    }
    _GLOBAL_DARKWORLD = false;
}
