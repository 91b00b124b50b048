// obj_laserR: the right-firing emitter's events. Depends on the shared
// emitter step (LaserEmitter) and the sprites.
#include "obj_laserR.h"

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "LaserEmitter.h"
#include "Orvex-Sprite.h"

obj_laserR::obj_laserR(scQuorlsRoom* room) : Entity(room, KIND_LASERR) {}

void obj_laserR::ev_create() {
    image_speed = 0;
    fireTimer = 5;
}

void obj_laserR::ev_step() { laser_emitter_step(this, fireTimer, 0); }

void obj_laserR::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
