// obj_laserbit: the laser bit's events. Depends on Entity and the sprites.
#include "obj_laserbit.h"

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

// Moves a bit sideways at a fixed speed and ends it when its life runs out or it touches water. At
// 6 pixels a step, 30 steps carry it 180 pixels at most.
obj_laserbit::obj_laserbit(RoomScene* room) : Entity(room, KIND_LASERBIT) {}

void obj_laserbit::ev_create() {
    image_speed = 0;
    direction = 0;
    life = 30;
}

void obj_laserbit::ev_step() {
    // ev_create sets direction to 0, so an emitter must write another value after creation to send
    // a bit left.
    x += direction == 0 ? 6.0f : -6.0f;
    --life;
    if (life == 0) instance_destroy();
    if (collision_rectangle(x - 1, y - 1, x + 1, y + 1, TILECLASS_WATER)) instance_destroy();
}

void obj_laserbit::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
