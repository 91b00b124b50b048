// The flowers' shared events.
#include "Flower.h"

#include <cmath>

#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "obj_letter.h"

// Keeps a reference to the constants, not a copy, so they must outlive the flower.
Flower::Flower(RoomScene* room, const Constants& constants)
    : Entity(room, constants.kind), constants(constants) {}

void Flower::ev_create() {
    image_speed = 0;
    image_index = 1;
    // A random start spreads the flowers' first words over different beats.
    beat = static_cast<int>(Randomizer::randomi(5));
}

void Flower::ev_step() {
    // Tests the shared step counter, so the flowers all beat on the same steps.
    if (_GLOBAL_steps % 12 != 0) return;
    image_index += 1;
    ++beat;
    if (beat != 5) return;
    static const double kPitches[3] = {0.9, 0.7, 1.1};
    const double f = *constants.baseFrequency;
    ss_setfreq(*constants.sound, std::floor(f * kPitches[Randomizer::randomi(3)]));
    ss_playsound(*constants.sound);
    // Back to 1, not 0, so the next word comes after four beats, which is 48 steps.
    beat = 1;
    letter_emit(x, y, constants.word, {80, 90, 100});
}

void Flower::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
