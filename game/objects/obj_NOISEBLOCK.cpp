// obj_NOISEBLOCK: the noise block's events.
#include "obj_NOISEBLOCK.h"

#include <cstdio>
#include <cstring>

#include "AllSprites.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"
#include "RoomScene.h"

// All noise blocks share this grid and one draw flag. Creation marks a cell, each step raises the
// flag, and the first block to draw paints every marked cell and lowers it, so later draws return
// early.
unsigned char obj_NOISEBLOCK::noiseblocks[NOISE_CELL_COUNT] = {};
unsigned char obj_NOISEBLOCK::draw_noiseblocks = 0;

obj_NOISEBLOCK::obj_NOISEBLOCK(RoomScene* room) : Entity(room, KIND_NOISEBLOCK) {}

void obj_NOISEBLOCK::ev_create() {
    puts("ZOOB");
    // The count includes this block, so 1 means no other exists. Clearing must precede the marking
    // below, or this block's own cell would be lost.
    if (ownerRoom->instance_number(KIND_NOISEBLOCK) == 1)
        std::memset(noiseblocks, 0, sizeof noiseblocks);
    mark_noise_cell(noiseblocks, x, y);
}

void obj_NOISEBLOCK::ev_step() { draw_noiseblocks = 1; }

void obj_NOISEBLOCK::ev_draw() {
    if (!draw_noiseblocks || !spr_font) return;
    for (int i = 0; i < NOISE_CELL_COUNT; ++i) {
        if (!noiseblocks[i]) continue;
        // Cell 37 is column 5, row 1, drawn at (50, 10).
        const float cx = 10.0f * (i % 32), cy = 10.0f * (i / 32);
        spr_font->setActiveSubimage(static_cast<int>(randomi(64)));
        spr_font->setPosition(cx, cy);
        spr_font->draw();
        spr_font->setActiveSubimage(static_cast<int>(randomi(64)));
        const float j1 = Randomizer::randomi(2) == 0 ? 1.0f : -1.0f;
        const float j2 = Randomizer::randomi(2) == 0 ? 1.0f : -1.0f;
        spr_font->setPosition(cx + j1, cy + j2);
        spr_font->draw();
    }
    draw_noiseblocks = 0;
}
