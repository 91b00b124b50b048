// obj_ropelength: a hookshot rope link's events. Depends on Entity, the room,
// obj_hookshot, the sound bank and spr_rope.
#include "obj_ropelength.h"

#include "AllSprites.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "RoomScene.h"
#include "SoundIdsRope.h"
#include "obj_hookshot.h"

obj_ropelength::obj_ropelength(RoomScene* room) : Entity(room, KIND_ROPELENGTH) {}

void obj_ropelength::ev_create() {
    if (!instance_exists(KIND_HOOKSHOT)) return;  // a link from a room file makes no sound
    auto* hook = static_cast<obj_hookshot*>(ownerRoom->instance_nearest(x, y, KIND_HOOKSHOT));
    if (hook && hook->soundOn) {
        ss_setfreq(_GLOBAL_rope3, ss_getfreq(_GLOBAL_rope3) + 2000);
        if (ss_isplaying(_GLOBAL_rope3) == 0) ss_playsound(_GLOBAL_rope3);
    }
}

void obj_ropelength::ev_step() {
    if (collision_rectangle(x - 1, y - 1, x + 1, y + 1, KIND_PLAYER, false)) instance_destroy();
}

void obj_ropelength::ev_draw() { drawSpriteHere(sprite); }
