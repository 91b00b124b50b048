// obj_scientistK: its voice and frames.
#include "obj_scientistK.h"

#include <cmath>
#include <cstdio>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SoundIdsNoise.h"

// Starts one looping voice on creation, then only animates: the step advances image_index and the
// draw shows that frame.
obj_scientistK::obj_scientistK(RoomScene* room) : Entity(room, KIND_SCIENTISTK) {}

void obj_scientistK::ev_create() {
    image_speed = 0;
    xscale = 1.0f;
    const double f = _GLOBAL_hhhFreq;
    // One candidate lowers the pitch and the other raises it; a coin toss picks. At a base of
    // 10000, a draw of 0.2 shifts it by 2000.
    const float a = static_cast<float>(-(f * randomf(0.5)));
    const float b = static_cast<float>(f * randomf(0.5));
    pitchOffset = Randomizer::randomi(2) == 0 ? a : b;
    ss_setfreq(_GLOBAL_hhh, f + std::floor(pitchOffset));
    printf("SCIENTIST!\n\t");
    ss_loopsound(_GLOBAL_hhh);
}

void obj_scientistK::ev_step() {
    if (_GLOBAL_steps % 6 == 0) image_index += 1;
}

void obj_scientistK::ev_draw() {
    draw_sprite_ext(spr_scientist, static_cast<int>(image_index), x, y, xscale, 1, 0, 0xFFFFFFFFu,
                    1);
}
