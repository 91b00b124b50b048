// obj_dimensiondoor: the door's unlock, colour cycle, hum, arpeggio voices and
// the toggle of the dark world. Depends on Entity, the room's entity list and
// tile backup, obj_player, the sound bank, the random generator and the
// sprites spr_opendoor and spr_unlocking.
#include "obj_dimensiondoor.h"

#include <cmath>
#include <cstdio>

#include "AllSprites.h"
#include "DarkWorld.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsArpeggio.h"
#include "SoundIdsDoors.h"
#include "SoundIdsHums.h"
#include "TerminalCommands.h"
#include "obj_player.h"

namespace {

// Runs a door that first unlocks, then switches the room between its normal and dark state. Each
// step counts down the grace period, cycles the colour, retunes the hum and, in the dark world,
// plays the arpeggio voices; only then does it test for a player pressing ACTION. That press calls
// enterDarkWorld or leaveDarkWorld, chosen by the shared _GLOBAL_DARKWORLD flag, which those two
// methods flip. Drawing follows the same grace counter.
unsigned char low8(int v) { return static_cast<unsigned char>(v & 0xFF); }

}  // namespace

obj_dimensiondoor::obj_dimensiondoor(RoomScene* room) : Entity(room, KIND_DIMENSIONDOOR) {}

void obj_dimensiondoor::ev_create() {
    hue = static_cast<int>(randomi(255));
    saturation = static_cast<int>(randomi(255));
    brightness = static_cast<int>(randomi(255));
    doorColor = make_color_hsv(low8(hue), low8(saturation), low8(brightness));
    actionGrace = 30;
    // The upper limits differ, so the voices tend to come in one after another, the last ones
    // soonest.
    const unsigned waits[VOICES] = {50, 40, 30, 20, 10};
    for (int i = 0; i < VOICES; ++i) voiceWait[i] = static_cast<int>(randomi(waits[i]));

    const double f = _GLOBAL_unlockFreq;
    const float p = static_cast<float>(f * randomf(0.2));
    const float q = static_cast<float>(f * randomf(0.2));
    // Both sizes are drawn before the sign, so the number of random draws is the same either way.
    // For a base of 1000 the offset stays within 200 up or down.
    const float offset = Randomizer::randomi(2) == 0 ? p : -q;
    ss_setfreq(_GLOBAL_unlock, f + std::floor(offset));
    ss_playsound(_GLOBAL_unlock);
    opened = 0;
}

void obj_dimensiondoor::ev_step() {
    _GLOBAL_ARPOPITCH2 = static_cast<float>(darkworld::signedJitter(0.5));
    hue -= 8;
    saturation -= 8;
    brightness -= 8;

    if (actionGrace > 0) {
        // The 30th step brings this to 0, and ACTION is accepted from that step on; the doorway
        // sound follows one step later.
        --actionGrace;
        if (ss_isplaying(_GLOBAL_unlock) == 0) ss_playsound(_GLOBAL_unlock);
    } else if (!opened) {
        opened = 1;
        ss_playsound(_GLOBAL_doorway);
        ss_stopsound(_GLOBAL_unlock);
    }

    // New values are drawn before the colour is made, because low8 would wrap a negative one: -3
    // would become 253.
    if (hue < 1) hue = static_cast<int>(randomi(255));
    if (saturation <= 0) saturation = static_cast<int>(randomi(255));
    if (brightness <= 0) brightness = static_cast<int>(randomi(255));
    doorColor = make_color_hsv(low8(hue), low8(saturation), low8(brightness));

    image_index += 1.0f;

    if (ss_islooping(_GLOBAL_hum1) == 0) ss_loopsound(_GLOBAL_hum1);
    static const float factors[3] = {1.0f, 0.9f, 1.1f};
    // Two draws from one generator: their order is part of the result.
    const float factor = factors[Randomizer::randomi(3)];
    const double fraction = randomf(0.1);
    // The factor lies between 0.9 and 1.2: a pick of 1.1 with a fraction of 0.05 gives 1.15 times
    // the base frequency.
    humFactor = static_cast<float>(factor + fraction);
    ss_setfreq(_GLOBAL_hum1, humFactor * _GLOBAL_hum1Freq);

    if (_GLOBAL_DARKWORLD) {
        for (int i = 0; i < VOICES; ++i) {
            if (voiceWait[i] > 0) {
                --voiceWait[i];
                continue;
            }
            const double voice = darkworld::arpeggioVoice(i);
            if (ss_isplaying(voice) == 0) {
                // The two pitches add up: 1.0 and -0.25 play the voice at 0.75 of its base
                // frequency.
                ss_setfreq(voice, _GLOBAL_ARPOPITCH * _GLOBAL_arpoFreq +
                                      _GLOBAL_ARPOPITCH2 * _GLOBAL_arpoFreq);
                ss_playsound(voice);
            }
            // A voice still sounding when its wait ends is left alone but gets a new wait all the
            // same.
            voiceWait[i] = static_cast<int>(randomi(30));
        }
    }

    auto* player = static_cast<obj_player*>(
        collision_rectangle(x + 2, y + 4, x + 8, y + 8, KIND_PLAYER, false));
    // The null test must come first, since the last condition reads the player.
    if (!player || _GLOBAL_WARPING || instance_exists(KIND_BLACKBLOCK) || player->jump) return;
    // A letter A typed into a terminal is not the player's ACTION.
    if (terminal_owns_keyboard() || !qlinput_check_pressed(QLINPUT_ACTION) || actionGrace != 0)
        return;
    if (_GLOBAL_DARKWORLD)
        leaveDarkWorld();
    else
        enterDarkWorld();
    ss_playsound(_GLOBAL_activate);
    darkworld::stopArpeggioVoices();
}

void obj_dimensiondoor::leaveDarkWorld() {
    _GLOBAL_DARKWORLD = false;
    // Puts back what changed since enterDarkWorld emptied the list.
    ownerRoom->revertChangedTiles();
    for (Entity* e = ownerRoom->head; e; e = e->next) {
        if (e->kind == KIND_DIMENSIONDOOR) e->instance_destroy();
        if (e->kind == KIND_PIZZAPRIZE) e->visible = 0;
    }
    instance_activate_all();
    for (Entity* e = ownerRoom->head; e; e = e->next)
        if (e->kind == KIND_PLAYER) static_cast<obj_player*>(e)->skipStep = 1;
}

void obj_dimensiondoor::enterDarkWorld() {
    // Emptied on entry, so a later revert covers only changes made during this visit to the dark
    // world.
    ownerRoom->changedTiles.clear();
    if (_GLOBAL_MODEOFTRAVEL != "WALKING") _GLOBAL_MODEOFTRAVEL = "WALKING";
    _GLOBAL_DARKWORLD = true;
    // Everything is put aside first and the three kinds are then brought back; the other order
    // would put them aside again.
    instance_deactivate_all(true);
    instance_activate_object(KIND_DIMENSIONDOOR);
    instance_activate_object(KIND_PLAYER);
    instance_activate_object(KIND_PIZZAPRIZE);
    for (Entity* e = ownerRoom->head; e; e = e->next) {
        if (e->kind != KIND_PIZZAPRIZE) continue;
        puts("PIZZA VISIBLE!!!");
        e->visible = 1;
    }
}

void obj_dimensiondoor::ev_draw() {
    // While unlocking, the untinted sprite shows on every fourth step only, so it blinks; the
    // return keeps the open door hidden until the grace ends.
    if (actionGrace != 0) {
        if (_GLOBAL_steps % 4 == 0)
            draw_sprite_ext(spr_unlocking, static_cast<int>(image_index), x, y, 1.0f, 1.0f, 0.0f,
                            0xFFFFFFFFu, 1.0f);
        return;
    }
    draw_sprite_ext(spr_opendoor, static_cast<int>(image_index), x, y, 1.0f, 1.0f, 0.0f, doorColor,
                    1.0f);
}
