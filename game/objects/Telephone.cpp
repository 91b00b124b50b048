// The telephones' shared events.
#include "Telephone.h"

#include <cmath>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsVoices.h"
#include "obj_letter.h"
#include "obj_telephonecall.h"

// Alternates silence and ringing by a countdown until `activated` is set, which silences the
// telephone and keeps a call open. While it rings, the global step count paces the picture, the
// voice and the beats held in letterIndex. The constants are kept by reference and must outlive
// the object.
Telephone::Telephone(RoomScene* room, const Constants& constants)
    : Entity(room, constants.kind), constants(constants) {}

void Telephone::ev_create() {
    if (!existsAtCounter(_GLOBAL_PIZZASLEFT)) instance_destroy();
    activated = 0;
    phaseTimer = 45;
    image_speed = 0;
    ringing = 0;
    letterIndex = -1;
}

void Telephone::ev_step() {
    // Returning here freezes phaseTimer, so the phase resumes where it stopped once `activated` is
    // cleared.
    if (activated) {
        if (!instance_exists(KIND_TELEPHONECALL))
            instance_create(160, 400, new obj_telephonecall(ownerRoom));
        ringing = 0;
        image_index = 0;
        return;
    }
    if (phaseTimer > 0) --phaseTimer;
    // The first ring comes after 45 steps; from then on the state flips every 90.
    if (phaseTimer == 0) {
        phaseTimer = 90;
        if (ringing) {
            ringing = 0;
            image_index = 0;
            letterIndex = constants.restValue;
            return;
        }
        ringing = 1;
    } else if (!ringing) {
        image_index = 0;
        letterIndex = constants.restValue;
        return;
    }
    ring();
}

void Telephone::ring() {
    const int s = _GLOBAL_steps;
    const double f = _GLOBAL_oohFreq;
    if (s % 6 == 0 && letterIndex >= 0) image_index += 1;
    if (image_index == 1) {
        if (s % 2 == 0) {
            static const double kRaise[5] = {0.1, 0.2, 0.3, 0.4, 0.5};
            const double p = kRaise[Randomizer::randomi(5)];
            // With f = 400 and a raise of 0.5 this gives 200 plus up to 40. The new pitch is heard
            // only when the voice next starts.
            oohPitch = static_cast<float>(std::floor(p * f) + std::floor(randomf(0.1 * f)));
        }
        if (ss_isplaying(_GLOBAL_ooh) == 0) {
            ss_setfreq(_GLOBAL_ooh, f + oohPitch);
            ss_playsound(_GLOBAL_ooh);
        }
    }
    if (s % 12 != 0) return;
    if (constants.throwsLetters) {
        // The increment is complete before the call, so the reset in case 5 holds. From a rest
        // value of -1 the six beats take 72 steps.
        throwLetter(++letterIndex);
    } else {
        // Beat 4 is held like the others before the count starts again.
        letterIndex = letterIndex >= 4 ? constants.restValue : letterIndex + 1;
    }
}

void Telephone::throwLetter(int v) {
    const float lx = x + 5, ly = y;
    switch (v) {
        case 0: letter_create(lx, ly, "\x1B", {110, 120}); break;
        case 1: letter_create(lx, ly, "\x1A", {70, 60}); break;
        case 2: {
            auto* letter =
                static_cast<obj_letter*>(instance_create(lx, ly, new obj_letter(ownerRoom)));
            letter->letterText = " ";
            letter->hspeed = 1;
            letter->vspeed = 0;
            break;
        }
        case 3: letter_create(lx, ly, "A", {100, 110}); break;
        case 4: letter_create(lx, ly, "K", {70, 80}); break;
        case 5:
            letter_create(lx, ly, " ", {70, 80});
            letterIndex = constants.restValue;
            break;
        default: break;
    }
}

void Telephone::ev_draw() { draw_sprite(spr_telemaphone, static_cast<int>(image_index), x, y); }
