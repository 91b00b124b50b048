// obj_colorscreen and obj_colorscreen2: the colour flashes' events.
#include "obj_colorscreen.h"

#include "GameControl.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "obj_colorscreen2.h"

// Fills the screen with a colour picked anew each step from shared counters, two rising and two
// falling. When all four are 0 and no warp is running, the flash destroys itself, resets the
// players' depth and calls flashEnded. The second class changes only the pace and that last hook.
obj_colorscreen::obj_colorscreen(RoomScene* room) : obj_colorscreen(room, KIND_COLORSCREEN, 50) {}

obj_colorscreen::obj_colorscreen(RoomScene* room, unsigned short kind, int channelStep)
    : Entity(room, kind), channelStep(channelStep) {}

void obj_colorscreen::chooseColour() {
    const unsigned char c[] = {static_cast<unsigned char>(_GLOBAL_1),
                               static_cast<unsigned char>(_GLOBAL_2),
                               static_cast<unsigned char>(_GLOBAL_3)};
    // The same three counters take turns as hue, saturation and value, giving three related
    // colours; the fourth draws each part at random, repeats allowed.
    colourA = make_color_hsv(c[0], c[1], c[2]);
    colourB = make_color_hsv(c[2], c[0], c[1]);
    colourC = make_color_hsv(c[1], c[2], c[0]);
    const unsigned char r1 = c[Randomizer::randomi(3)];
    const unsigned char r2 = c[Randomizer::randomi(3)];
    const unsigned char r3 = c[Randomizer::randomi(3)];
    colourD = make_color_hsv(r1, r2, r3);
    const unsigned int candidates[] = {colourA, colourB, colourC, colourD};
    colour = candidates[Randomizer::randomi(4)];
}

void obj_colorscreen::ev_create() {
    _GLOBAL_1 = 1;
    _GLOBAL_2 = 1;
    _GLOBAL_3 = 255;
    _GLOBAL_4 = 255;
    chooseColour();
}

void obj_colorscreen::ev_step() {
    chooseColour();
    for (int* rising : {&_GLOBAL_1, &_GLOBAL_2}) {
        // Zero means spent, so a finished counter is not started again. At 50 a step it goes 1, 51
        // and on to 251, then 301 becomes 0 on the sixth step; at 25 that takes eleven.
        if (*rising != 0 && *rising <= 255) *rising += channelStep;
        if (*rising >= 255) *rising = 0;
    }
    for (int* falling : {&_GLOBAL_3, &_GLOBAL_4}) {
        // 255 falls to 5 in five steps of 50, and the sixth gives -45, held at 0, so both pairs
        // finish together.
        if (*falling > 0) *falling -= channelStep;
        if (*falling < 0) *falling = 0;
    }
    if (_GLOBAL_1 != 0 || _GLOBAL_2 != 0 || _GLOBAL_3 != 0 || _GLOBAL_4 != 0 || _GLOBAL_WARPING)
        return;
    instance_destroy();
    if (instance_exists(KIND_PLAYER))
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == KIND_PLAYER) e->depth = 0;
    flashEnded();
}

void obj_colorscreen::ev_draw() { draw_rectangle_color(0, 0, 320, 480, colour); }

obj_colorscreen2::obj_colorscreen2(RoomScene* room)
    : obj_colorscreen(room, KIND_COLORSCREEN2, 25) {}

void obj_colorscreen2::flashEnded() {
    if (game && game->nextRoom == 17) {
        game->entryPosition = ENTRY_AT_START_MARKER;
        game->nextRoom = 18;
    }
}
