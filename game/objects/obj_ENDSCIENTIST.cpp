// obj_ENDSCIENTIST: waiting, then talking.
#include "obj_ENDSCIENTIST.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "NumberedScientist.h"
#include "Orvex-Sprite.h"
#include "RoomScene.h"
#include "obj_finalsciencespeech.h"

// Holds a figure at its starting place until its delay has run out and the story counter is 4,
// then opens the final speech and lets pull_towards_centre steer its speeds. The talking flag
// separates the two phases and is not cleared here once set. Position must be set before
// ev_create, which stores it as home.
obj_ENDSCIENTIST::obj_ENDSCIENTIST(RoomScene* room) : Entity(room, KIND_ENDSCIENTIST) {}

void obj_ENDSCIENTIST::ev_create() {
    talking = 0;
    startDelay = 240;
    image_speed = 0;
    homeX = x;
    homeY = y;
    hspeed = vspeed = 0.0f;
    if (!scientist_has_spoken(4)) instance_destroy();
}

void obj_ENDSCIENTIST::ev_step() {
    if (talking) {
        instance_deactivate_object(kind);
        depth = -11;
        instance_activate_object(kind);
        pull_towards_centre(*this, hspeed, vspeed);
        if (sprite == spr_boss) {
            if (_GLOBAL_steps % 6 == 0) image_index += 1;
        } else {
            image_index = 0;
        }
    } else {
        x = homeX;
        y = homeY;
        if (startDelay > 0) --startDelay;
        // The delay goes from 240 to 0 on the 240th step and then stays at 0 until the counter
        // matches.
        if (startDelay == 0 && _GLOBAL_PIZZASLEFT == 4) {
            talking = 1;
            if (!instance_exists(KIND_FINALSCIENCESPEECH))
                instance_create(160, 400, new obj_finalsciencespeech(ownerRoom));
            startDelay = -1;
        }
        image_index = 1;
    }
    x += hspeed;
    y += vspeed;
}

void obj_ENDSCIENTIST::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
