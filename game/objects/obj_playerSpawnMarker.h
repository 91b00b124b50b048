// obj_playerSpawnMarker: what the five player spawn markers share. On
// creation a marker whose entry position is Game's creates the player at its
// own position plus (5, 5) and makes it Game's player; any other marker
// destroys itself. Either way the dark world ends. Markers keep the kind
// 0xFFFF. Depends on Entity, obj_player, Game and the game globals.
#pragma once

#include "Entity.h"

class obj_playerSpawnMarker : public Entity {
public:
    obj_playerSpawnMarker(scQuorlsRoom* room, int entryPosition)
        : Entity(room), entryPosition(entryPosition) {}

    void ev_create() override;

    const int entryPosition;  // Game's entry position that this marker serves
};
