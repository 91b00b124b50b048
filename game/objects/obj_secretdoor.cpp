// obj_secretdoor: the secret door's events. Depends on the door helpers, the
// sprites and the game globals.
#include "obj_secretdoor.h"

#include "AllSprites.h"
#include "DoorActions.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

obj_secretdoor::obj_secretdoor(RoomScene* room) : Entity(room, KIND_SECRETDOOR) {}

void obj_secretdoor::ev_create() {
    if (!_GLOBAL_waterfalls) instance_destroy();
    actionGrace = 5;
}

void obj_secretdoor::ev_step() {
    image_index += 1;
    if (actionGrace > 0) --actionGrace;
    door_hum();
    apply_ambient(this, &ambientVolume);
    if (door_opened(this, actionGrace))
        door_leads_on(secret_door_table(), false);  // the secret door logs nothing
}

void obj_secretdoor::ev_draw() {
    draw_sprite(spr_opendoor, static_cast<int>(image_index), x, y);
    drawHitbox();
}
