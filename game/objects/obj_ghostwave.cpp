// obj_ghostwave: the ghost wave's events. See obj_ghostwave.h.
#include "obj_ghostwave.h"

#include "AllSprites.h"
#include "GlitchSprites.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"

obj_ghostwave::obj_ghostwave(RoomScene* room) : Entity(room, KIND_GHOSTWAVE) {}

void obj_ghostwave::ev_create() {
    sprite = random_glitch_sprite();
    pickTimer = 2;
    alpha = 1;
    life = 10;
    // Made at a bit's place plus (5, 5): it sits on the bit's own cell.
    x -= 5;
    y -= 5;
    baseX = static_cast<int>(x);
    baseY = static_cast<int>(y);
    drawPeriod = 1 + static_cast<int>(Randomizer::randomi(4));
    grow = 1;
}

void obj_ghostwave::ev_step() {
    glitch_flicker(sprite, pickTimer, alpha);
    const int left = life;
    life = left - 1;
    grow += 0.1f;
    if (left <= 1) instance_destroy();
}

// A ghost wave shows nothing: the bit that left it is what is seen.
void obj_ghostwave::ev_draw() {}
