// The two doors that leave at story counter 4, obj_door and obj_housedoor:
// one door with its kind as the parameter. Its way (below) says what the
// kinds do differently: the door's table, whether its step animates before
// it hums, and the line it logs on opening; its music rooms come from the
// ambient music table by kind. Depends on Entity, the door helpers
// (DoorActions), the door tables and spr_opendoor.
#pragma once

#include <cstdio>

#include "AllSprites.h"
#include "DoorActions.h"
#include "Entity.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"

struct DoorWay {
    unsigned short kind;
    const DoorTable& (*table)();
    bool animatesBeforeHum;
    const char* openingLine;  // logged before the table's row; null for none
};

constexpr DoorWay DOOR_WAYS[] = {
    {KIND_DOOR, door_table, false, nullptr},
    {KIND_HOUSEDOOR, house_door_table, true, "DO THE DOOR"},
};

constexpr const DoorWay& door_way(unsigned short kind) {
    for (const DoorWay& way : DOOR_WAYS)
        if (way.kind == kind) return way;
    throw "a door kind without a way";  // a compile-time error where used
}

template <unsigned short Kind>
class Door : public Entity {
public:
    explicit Door(scQuorlsRoom* room) : Entity(room, Kind) {}

    void ev_create() override {
        if (_GLOBAL_PIZZASLEFT == 4) instance_destroy();
        actionGrace = 5;
    }

    void ev_step() override {
        constexpr const DoorWay& way = door_way(Kind);
        if (actionGrace > 0) --actionGrace;
        float volume = 0.0f;
        if (apply_ambient(this, &volume)) ambientVolume = static_cast<int>(volume);
        if constexpr (way.animatesBeforeHum) image_index += 1;
        door_hum();
        if constexpr (!way.animatesBeforeHum) image_index += 1;
        if (door_opened(this, actionGrace)) {
            if constexpr (way.openingLine != nullptr) puts(way.openingLine);
            door_leads_on(way.table(), true);
        }
    }

    void ev_draw() override {
        draw_sprite(spr_opendoor, static_cast<int>(image_index), x, y);
        drawHitbox();
    }

    int actionGrace = 5;    // steps in which ACTION does not open it
    int ambientVolume = 0;  // the last volume worked out for its track
};
