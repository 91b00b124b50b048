// obj_PIZZAA: the sign's fade, flicker and shake.
#include "obj_PIZZAA.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SoundIdsNoise.h"

// Shows a trembling sign by drawing it twice with separate random offsets, while each step lowers
// the volume of a noise voice and sometimes hides the sign.
obj_PIZZAA::obj_PIZZAA(RoomScene* room) : Entity(room, KIND_PIZZAA) { image_speed = 1; }

void obj_PIZZAA::ev_create() { hhhVolume = 9000.0f; }

void obj_PIZZAA::ev_step() {
    // From 9000, at 9 a step, the volume reaches 0 after 1000 steps.
    hhhVolume -= 9.0f;
    if (ss_isplaying(_GLOBAL_hhh) != 0) ss_setvol(_GLOBAL_hhh, hhhVolume);
    // Any step outside this test shows the sign again, so a dropout does not outlast the fourth
    // step that caused it.
    if (_GLOBAL_steps % 4 == 0 && distance_to_object(KIND_PLAYER) > 10.0f) {
        if (visible && Randomizer::randomi(2) == 0)
            visible = 0;
        else
            visible = 1;
    } else {
        visible = 1;
    }
}

void obj_PIZZAA::ev_draw() {
    auto jitter = [] { return Randomizer::randomi(2) == 0 ? 1.0f : -1.0f; };
    static const float kGhostAlphas[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    const int frame = static_cast<int>(image_index);
    const float a = jitter(), b = jitter();
    const float alpha = kGhostAlphas[Randomizer::randomi(4)];
    // Drawn first, so the opaque copy lands on top.
    draw_sprite_ext(sprite, frame, x + a, y + b, 1, 1, 0, 0xFFFFFFFFu, alpha);
    const float c = jitter(), e = jitter();
    draw_sprite_ext(sprite, frame, x + c, y + e, 1, 1, 0, 0xFFFFFFFFu, 1);
}
