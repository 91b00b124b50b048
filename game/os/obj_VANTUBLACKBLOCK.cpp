// obj_VANTUBLACKBLOCK: the black block's events.
#include "obj_VANTUBLACKBLOCK.h"

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"

namespace {

// randomi(255) - 8, drawn again where that is not above 0.
int noiseByte(int first) { return first > 0 ? first : static_cast<int>(randomi(255)); }

}  // namespace

obj_VANTUBLACKBLOCK::obj_VANTUBLACKBLOCK(RoomScene* room) : Entity(room, KIND_VANTUBLACKBLOCK) {}

// A startCountdown of -5 is below the -2 that ev_step asks for, so the block waits until something
// sets it to -2 or more.
void obj_VANTUBLACKBLOCK::ev_create() {
    flickering = 0;
    blackCountdown = 5;
    startCountdown = -5;
    black = 0;
}

// Set to 3, startCountdown passes 2 and 1 and starts the flicker on reaching 0, in the third step.
// The black test stands first, so blackCountdown falls from 5 only from the step after that, and
// black is set in the fifth such step.
void obj_VANTUBLACKBLOCK::ev_step() {
    if (flickering) {
        --blackCountdown;
        if (blackCountdown <= 0) black = 1;
    }
    if (startCountdown >= -2) {
        --startCountdown;
        if (startCountdown >= -4 && startCountdown <= 0) flickering = 1;
    }
}

void obj_VANTUBLACKBLOCK::ev_draw() {
    // All three first draws are taken before any is repeated, which fixes the order in which
    // random numbers are used up.
    const int h0 = static_cast<int>(randomi(255)) - 8;
    const int s0 = static_cast<int>(randomi(255)) - 8;
    const int v0 = static_cast<int>(randomi(255)) - 8;
    const int h = noiseByte(h0), s = noiseByte(s0), v = noiseByte(v0);
    const unsigned int tint =
        make_color_hsv(static_cast<unsigned char>(h), static_cast<unsigned char>(s),
                       static_cast<unsigned char>(v));
    // Tested after the tint is drawn, so a black block uses up those random numbers too.
    if (black) {
        draw_rectangle_color(x, y, x + 10, y + 10, 0xFF000000u);
        return;
    }
    static const int offsets[] = {0, 1, -1};
    // Frames 3 to 9, shaken by up to one pixel each way on both axes.
    const int frame = 3 + static_cast<int>(Randomizer::randomi(7));
    const int ox = offsets[Randomizer::randomi(3)];
    const int oy = offsets[Randomizer::randomi(3)];
    draw_sprite_ext(spr_pizzatime, frame, x + ox, y + oy, 1, 1, 0, flickering ? tint : 0xFFFFFFFFu,
                    1);
}
