// obj_letter: the floating text's events and its emission.
#include "obj_letter.h"

#include <cmath>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"
#include "RoomScene.h"

// Drifting text with a short life. letter_emit raises the point and passes it to letter_create,
// which makes the letter and then fills in its text and speed; ev_step moves it by that speed
// until its life is spent.
obj_letter::obj_letter(RoomScene* room) : Entity(room, KIND_LETTER) {}

void obj_letter::ev_create() {
    letterText.clear();
    life = 30;
    hspeed = vspeed = 0.0f;
}

void obj_letter::ev_step() {
    if (life <= 0) {
        instance_destroy();
        return;
    }
    --life;
    x += hspeed;
    y += vspeed;
}

void obj_letter::ev_draw() { draw_text_bland(x - 5, y, letterText); }

obj_letter* letter_create(float x, float y, const std::string& text,
                          const std::vector<int>& angles) {
    auto* letter = static_cast<obj_letter*>(instance_create(x, y, new obj_letter(__quorlsroom)));
    // Text and speeds are written after instance_create because ev_create clears them.
    letter->letterText = text;
    // The list must hold at least one angle, since pick indexes it directly.
    const unsigned pick = Randomizer::randomi(static_cast<unsigned>(angles.size()));
    const double a = angles[pick] * 3.141592653589793 / 180.0;
    letter->hspeed = static_cast<float>(std::cos(a));
    // Screen y grows downward, so the sine is negated: 90 degrees gives a vspeed of -1, straight
    // up.
    letter->vspeed = static_cast<float>(-std::sin(a));
    return letter;
}

obj_letter* letter_emit(float x, float y, const std::string& text, const std::vector<int>& angles) {
    return letter_create(x, y - 10, text, angles);
}
