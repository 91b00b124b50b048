// obj_door: the door's events. Depends on the door helpers, the sprites and
// the game globals.
#include "obj_door.h"

#include "AllSprites.h"
#include "DoorActions.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

obj_door::obj_door(scQuorlsRoom* room) : Entity(room, KIND_DOOR) {}

void obj_door::ev_create() {
    if (_GLOBAL_PIZZASLEFT == 4) instance_destroy();
    actionGrace = 5;
}

void obj_door::ev_step() {
    if (actionGrace > 0) --actionGrace;
    float volume = 0.0f;
    if (apply_ambient(this, &volume)) ambientVolume = static_cast<int>(volume);
    door_hum();
    image_index += 1;
    if (door_opened(this, actionGrace)) door_leads_on(door_table());
}

void obj_door::ev_draw() {
    draw_sprite(spr_opendoor, static_cast<int>(image_index), x, y);
    drawHitbox();
}
