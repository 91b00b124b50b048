// obj_pizzascreen: the screen's countdown, sounds and wandering.
#include "obj_pizzascreen.h"

#include "QuorlsSound.h"
#include "SoundIdsDarkWorld.h"

namespace {

std::string anyDirection() { return choose4<std::string>("UP", "DOWN", "LEFT", "RIGHT"); }

}  // namespace

obj_pizzascreen::obj_pizzascreen(RoomScene* room) : Entity(room, KIND_PIZZASCREEN) {}

void obj_pizzascreen::ev_create() {
    direction = anyDirection();
    life = 10;
}

void obj_pizzascreen::ev_step() {
    // Tested before the decrement: steps 1 to 10 take life from 10 to 0, and step 11 ends the
    // screen.
    if (life <= 0) {
        instance_destroy();
        ss_stopsound(_GLOBAL_bleeahh);
        ss_stopsound(_GLOBAL_hhaeelb);
        ss_stopsound(_GLOBAL_arps);
        if (instance_exists(KIND_PIZZABLOCK)) ss_playsound(_GLOBAL_yum);
    } else {
        --life;
    }
    direction = anyDirection();
    if (direction == "UP") y -= 12.0f;
    if (direction == "DOWN") y += 12.0f;
    if (direction == "LEFT") x -= 12.0f;
    if (direction == "RIGHT") x += 12.0f;
    // Moves are 12 pixels, so counting from 0 an x of 36 is kept, while 48 passes 40 and puts both
    // axes back to 0; y holds at 72 and resets at 84.
    if (x < -40.0f || x > 40.0f || y < -80.0f || y > 80.0f) {
        x = 0.0f;
        y = 0.0f;
    }
}

void obj_pizzascreen::ev_draw() {}
