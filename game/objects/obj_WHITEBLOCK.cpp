// obj_WHITEBLOCK: the white block's events.
#include "obj_WHITEBLOCK.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"

obj_WHITEBLOCK::obj_WHITEBLOCK(RoomScene* room) : Entity(room, KIND_WHITEBLOCK) {}

void obj_WHITEBLOCK::ev_create() {
    image_index = static_cast<float>(randomi(64));
    image_speed = 1;  // one frame: the animation pass keeps it at that frame
}

void obj_WHITEBLOCK::ev_step() {
    if (_GLOBAL_steps % 4 == 0) {
        const unsigned r = Randomizer::randomi(2);
        visible = (visible && r == 0) ? 0 : 1;
    }
    y += 10.0f;
    if (y >= 490.0f) y = -10.0f;
}

void obj_WHITEBLOCK::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
