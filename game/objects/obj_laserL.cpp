// obj_laserL: the left-firing emitter's events. Depends on the shared
// emitter step (LaserEmitter) and the sprites.
#include "obj_laserL.h"

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "LaserEmitter.h"
#include "Orvex-Sprite.h"

obj_laserL::obj_laserL(scQuorlsRoom* room) : Entity(room, KIND_LASERL) {}

void obj_laserL::ev_create() {
    image_speed = 0;
    fireTimer = 5;
}

void obj_laserL::ev_step() { laser_emitter_step(this, fireTimer, 180); }

void obj_laserL::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
