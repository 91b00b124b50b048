// obj_playerSpawnMarker: what the five player spawn markers share. On
// creation the marker whose entry position is Game's creates the player at
// its own position plus (5, 5), makes it Game's player and stays, inert; any
// other marker destroys itself. Either way the dark world ends and the hums
// and arpeggio voices of the last room stop. Markers keep the kind 0xFFFF,
// so no kind query finds them. Their kinds and entry positions are the rows
// of SpawnMarkers.h. Depends on Entity, obj_player, Game, sounds.
#pragma once

#include "Entity.h"
#include "SpawnMarkers.h"

class obj_player;

class obj_playerSpawnMarker : public Entity {
public:
    using Constants = SpawnMarkerRow;

    obj_playerSpawnMarker(scQuorlsRoom* room, const Constants& constants)
        : Entity(room, constants.kind),
          entryPosition(constants.entryPosition),
          number(constants.number) {}

    void ev_create() override;

    const int entryPosition;  // Game's entry position that this marker serves
    const int number;

protected:
    // What a marker does to the player it has just made; nothing by default.
    virtual void placed(obj_player* player) {}
};
