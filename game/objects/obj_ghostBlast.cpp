// obj_ghostBlast: the ghost blast's events. See obj_ghostBlast.h.
#include "obj_ghostBlast.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GhostParticle.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"
#include "scQuorlsRoom.h"

obj_ghostBlast::obj_ghostBlast(scQuorlsRoom* room) : Entity(room, KIND_GHOSTBLAST) {}

void obj_ghostBlast::ev_create() {
    direction = ghost_particle_heading();
    speed = 4;
    life = 5;
    tint = 128;
    course = "NO";
    if (_GLOBAL_COMPUTING) instance_destroy();
}

void obj_ghostBlast::ev_step() {
    ghost_particle_age(*this, life);
    alpha = static_cast<float>(randomf(1));
    if (course == "RIGHT") {
        direction = 0;
        speed = 8;
    } else if (course == "LEFT") {
        direction = 180;
        speed = 8;
    }
    ghost_particle_move(*this, direction, speed);
}

void obj_ghostBlast::ev_draw() {
    draw_sprite_ext(sprite, static_cast<int>(image_index), x, y, 1, 1, 0, 0xFFFFFFFF, alpha);
}
