// The two doors that leave at story counter 4, obj_door and obj_housedoor:
// one door that takes its constants, the row of its class (below), which
// say what the kinds do differently: the door's table, whether its step
// animates before it hums, and the line it logs on opening; its music rooms
// come from the ambient music table by kind. Depends on Entity, the door
// helpers (DoorActions), the door tables and spr_opendoor.
#pragma once

#include <cstdio>

#include "AllSprites.h"
#include "DoorActions.h"
#include "Entity.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"

class Door : public Entity {
public:
    struct Constants {
        unsigned short kind;
        const DoorTable& (*table)();
        bool animatesBeforeHum;
        const char* openingLine;  // logged before the table's row; null for none
    };

    Door(RoomScene* room, const Constants& constants)
        : Entity(room, constants.kind), constants(constants) {}

    void ev_create() override {
        if (_GLOBAL_PIZZASLEFT == 4) instance_destroy();
        actionGrace = 5;
    }

    void ev_step() override {
        if (actionGrace > 0) --actionGrace;
        float volume = 0.0f;
        if (apply_ambient(this, &volume)) ambientVolume = static_cast<int>(volume);
        if (constants.animatesBeforeHum) image_index += 1;
        door_hum();
        if (!constants.animatesBeforeHum) image_index += 1;
        if (door_opened(this, actionGrace)) {
            if (constants.openingLine) puts(constants.openingLine);
            door_leads_on(constants.table(), true);
        }
    }

    void ev_draw() override {
        draw_sprite(spr_opendoor, static_cast<int>(image_index), x, y);
        drawHitbox();
    }

    int actionGrace = 5;    // steps in which ACTION does not open it
    int ambientVolume = 0;  // the last volume worked out for its track

private:
    const Constants& constants;
};
