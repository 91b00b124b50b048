// obj_playerSpawnMarker: creates the player for its entry position or leaves.
// Depends on obj_player, Game, the room's instance_create, the sound bank and
// the globals.
#include "obj_playerSpawnMarker.h"

#include <cstdio>

#include "GameControl.h"
#include "GameGlobals.h"
#include "QuorlsSound.h"
#include "RoomScene.h"
#include "SoundIdsArpeggio.h"
#include "SoundIdsHums.h"
#include "obj_player.h"

void obj_playerSpawnMarker::ev_create() {
    if (game && game->entryPosition == entryPosition) {
        printf("POSITION == %i so player%i is the right one. new player at %i, %i\n", entryPosition,
               number, static_cast<int>(x), static_cast<int>(y));
        auto* player = static_cast<obj_player*>(
            instance_create(x + 5.0f, y + 5.0f, new obj_player(ownerRoom)));
        game->player = player;
        placed(player);
    } else {
        instance_destroy();
    }
    _GLOBAL_DARKWORLD = false;
    for (double id : {_GLOBAL_hum4, _GLOBAL_hum3, _GLOBAL_hum2, _GLOBAL_arpo1, _GLOBAL_arpo2,
                      _GLOBAL_arpo3, _GLOBAL_arpo4, _GLOBAL_arpo5})
        ss_stopsound(id);
}
