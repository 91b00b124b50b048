// obj_pastSelf and obj_pastSelfBit: the past self's burst.
#include "obj_pastSelf.h"

#include <cmath>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsGhosts.h"
#include "obj_glitchwave.h"
#include "obj_pastSelfBit.h"

namespace {

// Turns one short-lived object into a cloud of flying bits. The burst's create event moves to the
// stored death point, makes the bits, gives each a random heading and destroys itself. From then
// on each bit runs alone, flying straight and dropping glitch waves until its life ends.
constexpr int BIT_COUNT = 128;
constexpr int BIT_LIFE = 30;
constexpr double DEGREES = 3.141592653589793 / 180.0;

// Shifts a bit's start by at most one pixel on an axis.
int nudge() {
    static const int offsets[] = {0, 1, -1};
    return offsets[Randomizer::randomi(3)];
}

// The top-left corner of v's 10-pixel cell, mirrored when negative.
float cellCorner(float v) { return std::fabs(std::floor(v / 10.0f) * 10.0f); }

}  // namespace

obj_pastSelf::obj_pastSelf(RoomScene* room) : Entity(room, KIND_PASTSELF) {}

void obj_pastSelf::ev_create() {
    // Replaces whatever position the burst was created at.
    x = static_cast<float>(_GLOBAL_pastX);
    y = static_cast<float>(_GLOBAL_pastY);
    image_index = 0;
    for (int i = 0; i < BIT_COUNT; ++i) {
        const int dx = nudge();
        const int dy = nudge();
        auto* bit = static_cast<obj_pastSelfBit*>(
            instance_create(x + dx, y + dy, new obj_pastSelfBit(ownerRoom)));
        bit->direction = static_cast<float>(randomi(360));
        // Overrides the 240 that the bit's ev_create sets, so at speed 4 a burst bit travels about
        // 120 pixels.
        bit->life = BIT_LIFE;
        // Relies on the speed set by ev_create, so it must come after instance_create. Direction
        // 90 gives a vspeed of -4, which is upward.
        bit->hspeed = static_cast<float>(std::cos(bit->direction * DEGREES) * bit->speed);
        bit->vspeed = static_cast<float>(-std::sin(bit->direction * DEGREES) * bit->speed);
    }
    instance_destroy();
    ss_playsound(_GLOBAL_klshk);
    ownerRoom->screenShake(5, 5);
}

void obj_pastSelf::ev_draw() {
    draw_sprite_ext(spr_deathscientist, static_cast<int>(image_index), x, y,
                    _GLOBAL_RIGHT ? 1.0f : -1.0f, 1, 0, 0xFFFFFFFF, 1);
}

obj_pastSelfBit::obj_pastSelfBit(RoomScene* room) : Entity(room, KIND_PASTSELFBIT) {}

void obj_pastSelfBit::ev_create() {
    direction = 0;
    speed = 4;
    life = 240;
    hspeed = 0;
    vspeed = 0;
}

void obj_pastSelfBit::ev_step() {
    // A spent bit still finishes this step.
    if (life-- <= 1) instance_destroy();
    // Tested before the move, so that bits do not pile waves on a spot that already has one. The
    // wave goes to the cell's corner: x 47 gives 40, while x -13 gives -20, mirrored to 20.
    if (!collision_rectangle(x - 1, y - 1, x + 1, y + 1, KIND_GLITCHWAVE, false))
        instance_create(cellCorner(x), cellCorner(y), new obj_glitchwave(ownerRoom));
    x += hspeed;
    y += vspeed;
}

void obj_pastSelfBit::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
