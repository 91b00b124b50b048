// obj_ghosttrace: the ghost trace's events. See obj_ghosttrace.h.
#include "obj_ghosttrace.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlitchSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

// Fixes a glitch sprite and its place at creation, then only draws it.
obj_ghosttrace::obj_ghosttrace(RoomScene* room) : Entity(room, KIND_GHOSTTRACE) {}

void obj_ghosttrace::ev_create() {
    sprite = random_glitch_sprite();
    alpha = 1;
    // The 5 taken off here is added back in ev_draw: placed at 100, it keeps 95 and draws at 100.
    x -= 5;
    y -= 5;
    baseX = static_cast<int>(x);
    baseY = static_cast<int>(y);
    drawPeriod = 1;
    yscale = 1;
}

void obj_ghosttrace::ev_draw() {
    // Must not be 0, as it divides; 1 draws on every step.
    if (_GLOBAL_steps % drawPeriod != 0) return;
    draw_sprite_ext(sprite, 0, baseX + 5, baseY + 5, 1, yscale, 0, 0xFFFFFFFF, alpha);
}
