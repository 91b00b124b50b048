// obj_glitchwave: the glitch wave's events.
#include "obj_glitchwave.h"

#include "GameGlobals.h"
#include "GlitchSprites.h"
#include "GlobalFunctions.h"
#include "Randomizer.h"

// Shows a random glitch sprite that flickers and jitters in place for ten steps, drawing only on
// some of them.
obj_glitchwave::obj_glitchwave(RoomScene* room) : Entity(room, KIND_GLITCHWAVE) {}

void obj_glitchwave::ev_create() {
    sprite = random_glitch_sprite();
    pickTimer = 2;
    alpha = 1.0f;
    life = 10;
    x -= 5.0f;
    y -= 5.0f;
    // The 5 pixels taken off here are added back in ev_draw, so the picture stays centred on the
    // creation point.
    baseX = x;
    baseY = y;
    // Adding 1 keeps the period from being 0, as ev_draw takes a remainder by it.
    drawPeriod = 1 + static_cast<int>(Randomizer::randomi(4));
}

void obj_glitchwave::ev_step() {
    glitch_flicker(sprite, pickTimer, alpha);
    if (life-- <= 1) instance_destroy();
}

void obj_glitchwave::ev_draw() {
    if (_GLOBAL_steps % drawPeriod != 0) return;
    const int jx = glitch_jitter();
    const int jy = glitch_jitter();
    draw_sprite_ext(sprite, 0, baseX + 5.0f + jx, baseY + 5.0f + jy, 1, 1, 0, 0xFFFFFFFF, alpha);
}
