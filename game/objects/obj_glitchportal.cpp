// obj_glitchportal: the glitch portal's events.
#include "obj_glitchportal.h"

#include <cstdio>

#include "AllSprites.h"
#include "GlitchSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsWarps.h"
#include "obj_player.h"

// Flickers in place and, on each step the player touches it, moves the player to a random point
// and ends the jump and reel.
obj_glitchportal::obj_glitchportal(RoomScene* room) : Entity(room, KIND_GLITCHPORTAL) {}

void obj_glitchportal::ev_create() {
    sprite = random_glitch_sprite();
    pickTimer = 2;
    alpha = 1.0f;
    // Centres the touch box on the placed point: from 100 it spans 95 to 104.
    x -= 5.0f;
    y -= 5.0f;
    baseX = x;
    baseY = y;
}

void obj_glitchportal::ev_step() {
    glitch_flicker(sprite, pickTimer, alpha);
    auto* player =
        static_cast<obj_player*>(collision_rectangle(x, y, x + 9, y + 9, KIND_PLAYER, false));
    if (!player) return;
    // A touch while the sound still plays moves the player without starting it again.
    if (ss_isplaying(_GLOBAL_nommus) == 0) {
        puts("NOMMUS TEN");
        ss_playsound(_GLOBAL_nommus);
    }
    player->x = static_cast<float>(randomi(320));
    player->y = static_cast<float>(randomi(480));
    player->jump = 0;
    player->reel = 0;
    // Destroys by a range of kinds, so it relies on their numeric order: a kind numbered between
    // these two is removed as well.
    for (Entity* e = ownerRoom->head; e; e = e->next)
        if (e->kind >= KIND_HOOKSHOT && e->kind <= KIND_INSTANTROPE) e->instance_destroy();
}

void obj_glitchportal::ev_draw() {
    const int jx = glitch_jitter();
    const int jy = glitch_jitter();
    draw_sprite_ext(sprite, 0, baseX + jx, baseY + jy, 1, 1, 0, 0xFFFFFFFF, alpha);
}
