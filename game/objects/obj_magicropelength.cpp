// obj_magicropelength: the trail link's events. Depends on Entity and the
// sprites.
#include "obj_magicropelength.h"

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

obj_magicropelength::obj_magicropelength(RoomScene* room) : Entity(room, KIND_MAGICROPELENGTH) {
    image_speed = 1.0f;  // the room's animation pass plays its frames
}

void obj_magicropelength::ev_create() {
    if (collision_rectangle(x, y, x + 2, y + 2, TILECLASS_SOLID)) instance_destroy();
}

void obj_magicropelength::ev_step() {
    if (collision_rectangle(x - 1, y - 1, x + 1, y + 1, KIND_PLAYER, false)) instance_destroy();
}

void obj_magicropelength::ev_draw() {
    draw_sprite(sprite, static_cast<int>(image_index), x, y);
    drawHitbox();
}
