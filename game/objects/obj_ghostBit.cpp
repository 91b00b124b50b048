// obj_ghostBit: the ghost bit's events. See obj_ghostBit.h.
#include "obj_ghostBit.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GhostParticle.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "obj_ghostwave.h"

// Ages and moves a bit through the shared GhostParticle helpers, with a new random alpha each
// step, and drops a ghost wave wherever none touches it.
obj_ghostBit::obj_ghostBit(RoomScene* room) : GhostParticle(room) {}

void obj_ghostBit::ev_create() {
    start();
    leaveWhileComputing();
}

void obj_ghostBit::ev_step() {
    ghost_particle_age(*this, life);
    // The added 5 is cancelled by the wave's ev_create, which takes 5 off both coordinates.
    if (!collision_rectangle(x - 1, y - 1, x + 1, y + 1, KIND_GHOSTWAVE, false))
        instance_create(x + 5, y + 5, new obj_ghostwave(ownerRoom));
    alpha = static_cast<float>(randomf(1));
    tint += 0.25f;
    ghost_particle_move(*this, direction, speed);
}

void obj_ghostBit::ev_draw() { drawWith(alpha); }
