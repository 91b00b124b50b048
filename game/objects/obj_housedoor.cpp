// obj_housedoor: the house door's events. Depends on the door helpers, the
// sprites and the game globals.
#include "obj_housedoor.h"

#include <cstdio>

#include "AllSprites.h"
#include "DoorActions.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

obj_housedoor::obj_housedoor(scQuorlsRoom* room) : Entity(room, KIND_HOUSEDOOR) {}

void obj_housedoor::ev_create() {
    if (_GLOBAL_PIZZASLEFT == 4) instance_destroy();
    actionGrace = 5;
}

void obj_housedoor::ev_step() {
    if (actionGrace > 0) --actionGrace;
    float volume = 0.0f;
    if (apply_ambient(this, &volume)) ambientVolume = static_cast<int>(volume);
    image_index += 1;
    door_hum();
    if (door_opened(this, actionGrace)) {
        puts("DO THE DOOR");
        door_leads_on(house_door_table());
    }
}

void obj_housedoor::ev_draw() {
    draw_sprite(spr_opendoor, static_cast<int>(image_index), x, y);
    drawHitbox();
}
