// obj_BLACKBLOCK: the blackout's blocks, rising arpeggio pitch and its end of
// the dark world.
#include "obj_BLACKBLOCK.h"

#include <cmath>
#include <cstdio>

#include "DarkWorld.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsDarkWorld.h"
#include "TileKinds.h"
#include "obj_magic.h"
#include "obj_pizzablock.h"
#include "obj_pizzascreen.h"

namespace {

// Sets `sound` to its base frequency moved by a rounded-down jitter of a fifth.
void jitterPitch(double sound, double base) {
    // Narrowing to float comes before the floor, and floor rounds towards minus infinity: an
    // offset of 3.2 raises the frequency by 3, while -3.2 lowers it by 4.
    const float offset = static_cast<float>(darkworld::signedJitter(0.2 * base));
    ss_setfreq(sound, base + std::floor(offset));
}

}  // namespace

obj_BLACKBLOCK::obj_BLACKBLOCK(RoomScene* room) : Entity(room, KIND_BLACKBLOCK) {}

void obj_BLACKBLOCK::ev_create() {
    // j runs through the cells row by row, so the remainder gives the column and the quotient the
    // row. Cells are 10 pixels wide: column 3, row 2 puts its block at (30, 20).
    for (int j = 0; j < RoomScene::SCREEN_CELLS; ++j) {
        const int column = j % RoomScene::SCREEN_COLUMNS;
        const int row = j / RoomScene::SCREEN_COLUMNS;
        if (tile_in_blackout_set(
                ownerRoom->getTile(static_cast<short>(column), static_cast<short>(row))))
            instance_create(10.0f * column, 10.0f * row, new obj_pizzablock(ownerRoom));
    }
    instance_create(0.0f, 0.0f, new obj_pizzascreen(ownerRoom));
    jitterPitch(_GLOBAL_bleeahh, _GLOBAL_bleeahhFreq);
    ss_playsound(_GLOBAL_bleeahh);
    ss_playsound(_GLOBAL_arps);

    // The blocks go in rings of 4 pixels a step around the blackout.
    if (instance_exists(KIND_PIZZABLOCK)) {
        for (Entity* e = ownerRoom->head; e; e = e->next) {
            if (e->kind != KIND_PIZZABLOCK) continue;
            // A quarter of the distance, truncated: 43 pixels give 10.75 and so 10 steps. A
            // negative result is held at 0 below.
            const int countdown = static_cast<int>(0.25 * e->distance_to_object(KIND_BLACKBLOCK));
            static_cast<obj_pizzablock*>(e)->countdown = countdown < 0 ? 0 : countdown;
        }
    }
    // Every rising magic block lands in its next end step.
    if (instance_exists(KIND_MAGIC)) {
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == KIND_MAGIC) static_cast<obj_magic*>(e)->life = 0;
    }
}

void obj_BLACKBLOCK::ev_step() {
    if (instance_exists(KIND_PIZZABLOCK)) {
        // The pitch sweeps upwards by 0.1 a step and drops back to 1.5 on reaching 2.5, so a full
        // sweep takes about ten steps.
        _GLOBAL_ARPOPITCH = static_cast<float>(static_cast<double>(_GLOBAL_ARPOPITCH) + 0.1);
        if (_GLOBAL_ARPOPITCH >= 2.5f) _GLOBAL_ARPOPITCH = 1.5f;
        _GLOBAL_ARPOPITCH2 = static_cast<float>(randomf(0.5));
        return;
    }
    // Reached on the first step that finds no pizza block, which includes a blackout whose screen
    // had no tile in the set.
    endDarkWorld();
}

// Unlike obj_dimensiondoor::leaveDarkWorld, this does not call revertChangedTiles, so the changed
// tiles remain.
void obj_BLACKBLOCK::endDarkWorld() {
    printf("NO PIZZABLOCKS!");
    _GLOBAL_DARKWORLD = false;
    for (Entity* e = ownerRoom->head; e; e = e->next) {
        // The loop reads e->next after this call and the destroyed entities include this one, so
        // both rely on a destroyed entity staying readable.
        if (e->kind == KIND_DIMENSIONDOOR || e->kind == KIND_BLACKBLOCK) e->instance_destroy();
        if (e->kind == KIND_PIZZAPRIZE) e->visible = 0;
    }
    instance_create(0.0f, 0.0f, new obj_pizzascreen(ownerRoom));
    // A voice already sounding is neither retuned nor restarted.
    if (ss_isplaying(_GLOBAL_hhaeelb) == 0) {
        jitterPitch(_GLOBAL_hhaeelb, _GLOBAL_hhaeelbFreq);
        ss_playsound(_GLOBAL_hhaeelb);
        ss_playsound(_GLOBAL_arps);
    }
    _GLOBAL_ARPOPITCH = 1.0f;
    darkworld::stopArpeggioVoices();
    _GLOBAL_COMPUTING = false;
    // Undoes the instance_deactivate_all of obj_dimensiondoor::enterDarkWorld.
    instance_activate_all();
}

void obj_BLACKBLOCK::ev_draw() { draw_rectangle_color(0.0f, 0.0f, 320.0f, 480.0f, 0xFF000000u); }
