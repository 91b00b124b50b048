// The boats' spawn points, alike but for their room-file code, the entry
// position they serve and the boat they make: one spawn point that takes
// the first two as its constants; each class makes its boat. Entered at its entry position, the
// room gets the boat where the point stands and the point stays, inert; otherwise the point leaves.
// Its row keeps it at the kind 0xFFFF. Depends on Entity, Game and the room.
#pragma once

#include "Entity.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "RoomScene.h"

class BoatSpawnPoint : public Entity {
public:
    struct Constants {
        unsigned short code;
        int entryPosition;
    };

    BoatSpawnPoint(RoomScene* room, const Constants& constants)
        : Entity(room, constants.code), constants(constants) {}

    void ev_create() override {
        if (!game || game->entryPosition != constants.entryPosition) {
            instance_destroy();
            return;
        }
        instance_create(x, y, makeBoat());
    }

protected:
    virtual Entity* makeBoat() = 0;

private:
    const Constants& constants;
};
