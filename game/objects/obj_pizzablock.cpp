// obj_pizzablock: the block's tile, countdown, flash and noise glyph.
#include "obj_pizzablock.h"

#include <cstdio>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"
#include "RoomScene.h"

// Covers a tile in the dark world, waits, then flashes briefly and disappears. The countdown
// starts at -5, below the range ev_step reacts to, so the block stays idle until countdown is
// raised. Once it has run down, counting turns on, which starts the life timer and switches
// ev_draw to the flashing look.
obj_pizzablock::obj_pizzablock(RoomScene* room) : Entity(room, KIND_PIZZABLOCK) {}

void obj_pizzablock::ev_create() {
    counting = 0;
    life = 5;
    countdown = -5;
    // Outside the dark world the tile is left alone and the cell fields stay unset; the first step
    // then destroys the block.
    if (!_GLOBAL_DARKWORLD) return;
    cellX = static_cast<int>(x / 10.0f);
    cellY = static_cast<int>(y / 10.0f);
    // Must be read before setTile below overwrites the cell.
    replacedTile = ownerRoom->getTile(static_cast<short>(cellX), static_cast<short>(cellY));
    printf("PIZZABLOCK: Original tile is %i\n", replacedTile);
    ownerRoom->setTile(static_cast<short>(cellX), static_cast<short>(cellY), TILE_BLOCK);
}

void obj_pizzablock::ev_step() {
    if (!_GLOBAL_DARKWORLD) instance_destroy();
    if (counting) {
        --life;
        if (life <= 0) instance_destroy();
    }
    // The countdown holds while a pizza screen exists. From 2 it reaches 0 in the second free
    // step, which turns counting on; life then falls from the next step and ends the block five
    // steps later.
    if (countdown >= -2 && !instance_exists(KIND_PIZZASCREEN)) --countdown;
    if (countdown >= -4 && countdown <= 0) counting = 1;
}

void obj_pizzablock::ev_destroy() {}

void obj_pizzablock::ev_draw() {
    // A result of 0 or less is drawn again without the offset: 5 becomes -3 and is redrawn, while
    // 100 stays 92.
    int h = static_cast<int>(randomi(255)) - 8;
    int s = static_cast<int>(randomi(255)) - 8;
    int v = static_cast<int>(randomi(255)) - 8;
    if (h <= 0) h = static_cast<int>(randomi(255));
    if (s <= 0) s = static_cast<int>(randomi(255));
    if (v <= 0) v = static_cast<int>(randomi(255));
    const unsigned colour =
        make_color_hsv(static_cast<unsigned char>(h & 0xFF), static_cast<unsigned char>(s & 0xFF),
                       static_cast<unsigned char>(v & 0xFF));
    static const int jitter[3] = {0, 1, -1};
    // Gives frames 3 to 9.
    const int frame = 3 + static_cast<int>(Randomizer::randomi(7));
    const float dx = static_cast<float>(jitter[Randomizer::randomi(3)]);
    const float dy = static_cast<float>(jitter[Randomizer::randomi(3)]);
    // While waiting, the glyph is untinted on a black square; while counting, the square is gone
    // and the tint changes with every draw.
    if (!counting) {
        draw_rectangle_color(x, y, x + 10.0f, y + 10.0f, 0xFF000000u);
        draw_sprite_ext(spr_pizzatime, frame, x + dx, y + dy, 1.0f, 1.0f, 0.0f, 0xFFFFFFFFu, 1.0f);
    } else {
        draw_sprite_ext(spr_pizzatime, frame, x + dx, y + dy, 1.0f, 1.0f, 0.0f, colour, 1.0f);
    }
}
