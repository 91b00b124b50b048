// obj_smallexplosion: the small explosion's events. Depends on Entity, the
// explosions' pitch, the sound bank, the random generator and the sprites.
#include "obj_smallexplosion.h"

#include "AllSprites.h"
#include "ExplosionPitch.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SoundIdsExplosions.h"

// Restarts the glorp voices on creation, then counts life down in the step, which also drives the
// flicker that the draw shows.
obj_smallexplosion::obj_smallexplosion(RoomScene* room) : Entity(room, KIND_SMALLEXPLOSION) {}

void obj_smallexplosion::ev_create() {
    life = 15;
    image_speed = 0;
    pitch = explosion_pitch();
    for (double voice :
         {_GLOBAL_glorp1, _GLOBAL_glorp2, _GLOBAL_glorp3, _GLOBAL_glorp4, _GLOBAL_glorp5}) {
        // A voice still sounding from an earlier explosion is stopped first, so it starts afresh
        // at the new pitch.
        if (ss_isplaying(voice) != 0) ss_stopsound(voice);
        ss_setfreq(voice, pitch);
        ss_playsound(voice);
    }
}

void obj_smallexplosion::ev_step() {
    // From 15, the fifteenth step reaches 0 and destroys the explosion in that same call.
    if (life > 0) --life;
    if (life == 0) instance_destroy();
    if (_GLOBAL_steps % 3 == 0) {
        image_index += 1;
        visible = Randomizer::randomi(2) == 1 ? 1 : 0;
    }
}

void obj_smallexplosion::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
