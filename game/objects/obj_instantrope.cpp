// obj_instantrope: an instant rope link's events. Depends on Entity and
// spr_rope.
#include "obj_instantrope.h"

#include "AllSprites.h"
#include "Orvex-Sprite.h"

obj_instantrope::obj_instantrope(RoomScene* room) : Entity(room, KIND_INSTANTROPE) {}

void obj_instantrope::ev_step() {
    if (collision_rectangle(x - 1, y - 1, x + 1, y + 1, KIND_PLAYER, false)) instance_destroy();
}

void obj_instantrope::ev_draw() { drawSpriteHere(sprite); }
