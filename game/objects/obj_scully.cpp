// obj_scully: its frames.
#include "obj_scully.h"

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

// Animates a figure from its own countdown, with image_speed held at 0.
obj_scully::obj_scully(RoomScene* room) : Entity(room, KIND_SCULLY) {}

void obj_scully::ev_create() {
    image_speed = 0;
    frameTimer = 10;
}

void obj_scully::ev_step() {
    // Compares the value before the decrement, so from 10 the frame changes on the tenth call.
    const int before = frameTimer--;
    if (before <= 1) {
        frameTimer = 10;
        image_index += 1;
    }
}

void obj_scully::ev_draw() { draw_sprite(spr_sculls, static_cast<int>(image_index), x, y); }
