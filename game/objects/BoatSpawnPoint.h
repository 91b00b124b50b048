// The boats' spawn points, alike but for their room-file code, the entry
// position they serve and the boat they make: one spawn point with the three
// as parameters. Entered at its entry position, the room gets the boat where
// the point stands and the point stays, inert; otherwise the point leaves.
// Its row keeps it at the kind 0xFFFF. Depends on Entity, Game and the room.
#pragma once

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "scQuorlsRoom.h"

template <unsigned short Code, int EntryPosition, class Boat>
class BoatSpawnPoint : public Entity {
public:
    explicit BoatSpawnPoint(scQuorlsRoom* room) : Entity(room, Code) {}

    void ev_create() override {
        if (!game || game->entryPosition != EntryPosition) {
            instance_destroy();
            return;
        }
        instance_create(x, y, new Boat(ownerRoom));
    }
};
