// obj_bigexplosion: the big explosion's events. Depends on Entity, the
// explosions' pitch, obj_smallexplosion, the sound bank and the sprites.
#include "obj_bigexplosion.h"

#include "AllSprites.h"
#include "ExplosionPitch.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "RoomScene.h"
#include "SoundIdsExplosions.h"
#include "obj_smallexplosion.h"

obj_bigexplosion::obj_bigexplosion(RoomScene* room) : Entity(room, KIND_BIGEXPLOSION) {}

void obj_bigexplosion::ev_create() {
    life = 3;
    arm = "CENTER";
    pitch = explosion_pitch();
    // Of several made together only the first is heard.
    if (ss_isplaying(_GLOBAL_glorp) == 0) {
        ss_setfreq(_GLOBAL_glorp, pitch);
        ss_playsound(_GLOBAL_glorp);
    }
}

void obj_bigexplosion::ev_step() {
    if (life > 0) --life;
    if (life == 0) {
        instance_destroy();
        instance_create(x, y, new obj_smallexplosion(ownerRoom));
    }
}

void obj_bigexplosion::ev_draw() {
    Orvex::Sprite* drawn = nullptr;
    if (arm == "CENTER")
        drawn = spr_explodecenter;
    else if (arm == "UP")
        drawn = spr_explodeup;
    else if (arm == "DOWN")
        drawn = spr_explodedown;
    else if (arm == "LEFT")
        drawn = spr_explodeleft;
    else if (arm == "RIGHT")
        drawn = spr_exploderight;
    if (drawn) draw_sprite(drawn, 0, x, y);
}
