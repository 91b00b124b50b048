// obj_ghostBlast: the ghost blast's events. See obj_ghostBlast.h.
#include "obj_ghostBlast.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GhostParticle.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"
#include "RoomScene.h"

// Ages and moves a blast through the shared GhostParticle helpers, letting course steer it.
obj_ghostBlast::obj_ghostBlast(RoomScene* room) : GhostParticle(room) {}

void obj_ghostBlast::ev_create() {
    start();
    course = "NO";
    leaveWhileComputing();
}

void obj_ghostBlast::ev_step() {
    ghost_particle_age(*this, life);
    alpha = static_cast<float>(randomf(1));
    // A set course rewrites direction and speed on each step, so values given from outside do not
    // last; "NO" leaves both as they are.
    if (course == "RIGHT") {
        direction = 0;
        speed = 8;
    } else if (course == "LEFT") {
        direction = 180;
        speed = 8;
    }
    ghost_particle_move(*this, direction, speed);
}

void obj_ghostBlast::ev_draw() { drawWith(alpha); }
