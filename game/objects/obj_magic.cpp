// obj_magic: the magic block's events and its end tile by room. Depends on
// Entity, the room, obj_player, obj_magicropelength, obj_pizzablock, the
// sound bank and the sprites.
#include "obj_magic.h"

#include <cstdio>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "RoomScene.h"
#include "SoundIdsHums.h"
#include "SoundIdsMagic.h"
#include "obj_magicropelength.h"
#include "obj_pizzablock.h"
#include "obj_player.h"

namespace {

// The rooms whose blocks match their walls; every other room gets a block.
constexpr int INTERIOR_ROOMS[] = {2, 25, 26, 27, 29, 33, 35, 44, 45, 74, 75, 76, 77};
constexpr int LUMP_ROOMS[] = {21, 28, 31, 32, 34, 36, 37, 38, 39, 42, 71};

// N is taken from the array's own length, so rooms can be added to either list without changing
// the search.
template <size_t N>
bool listed(const int (&rooms)[N], int r) {
    for (int x : rooms)
        if (x == r) return true;
    return false;
}

}  // namespace

// The interior list is searched first and would win if a room stood in both. Room 28 gives a lump;
// room 3 is in neither list and gets the plain block.
MagicTile magic_tile_for_room(int r) {
    if (listed(INTERIOR_ROOMS, r)) return {TILE_INTERIOR_CENTER, "Placing center interior wall."};
    if (listed(LUMP_ROOMS, r)) return {TILE_LUMP, "Placing lump."};
    return {TILE_BLOCK, "Placing \"BLOCK\""};
}

obj_magic::obj_magic(RoomScene* room) : Entity(room, KIND_MAGIC) {}

void obj_magic::ev_create() {
    image_speed = 0;
    life = 60;
    linkTimer = 10;
    // A hum2 that is already playing is stopped before the loop starts again.
    ss_stopsound(_GLOBAL_hum2);
    ss_loopsound(_GLOBAL_hum2);
    _GLOBAL_MODEOFTRAVEL = "MAGIC";
}

void obj_magic::ev_step() {
    if (_GLOBAL_steps % 3 == 0) image_index += 1;
    if (life > 0) --life;
    // The probe covers the strip 10 to 11 pixels above the block. A solid tile there sets life to
    // 0, so the next end step finishes the block early; otherwise it rises one pixel.
    if (collision_rectangle(x + 1, y - 10, x + 9, y - 11, TILECLASS_SOLID))
        life = 0;
    else
        y -= 1;
    if (linkTimer > 0) --linkTimer;
    if (linkTimer == 0) {
        linkTimer = 10;
        // The link starts 13 pixels below the block's top, which is 3 pixels under its 10-pixel
        // body.
        instance_create(x, y + 13, new obj_magicropelength(ownerRoom));
    }
    auto* rider =
        static_cast<obj_player*>(collision_rectangle(x, y, x + 10, y + 10, KIND_PLAYER, false));
    if (rider && !rider->ghost) {
        // The rider is put back on the block in each step of contact, at mid-width and 5 pixels
        // above the top: a block at (100, 200) holds the player at (105, 195).
        rider->x = x + 5;
        rider->y = y - 5;
        rider->image_index = 0;
        rider->jump = 1;
    }
}

void obj_magic::ev_endstep() {
    // Life reaches 0 either by counting down or by the ceiling probe in ev_step.
    if (life != 0) return;
    instance_destroy();
    ss_stopsound(_GLOBAL_hum2);
    _GLOBAL_MODEOFTRAVEL = "WALKING";
    ss_playsound(_GLOBAL_summon);
    ownerRoom->screenShake(5, 1);

    const MagicTile tile = magic_tile_for_room(room);
    puts(tile.logLine);
    // Whole division by 10 turns pixels into a cell, so a block that stops at y 203 fills row 20.
    ownerRoom->setTile(static_cast<short>(static_cast<int>(x) / 10),
                       static_cast<short>(static_cast<int>(y) / 10), tile.tile);

    // This must follow setTile: the pizza block's ev_create saves the tile it finds in this cell
    // and puts TILE_BLOCK over it, so it has to find the tile just placed.
    if (_GLOBAL_DARKWORLD && !instance_exists(KIND_BLACKBLOCK))
        instance_create(x, y, new obj_pizzablock(ownerRoom));

    for (Entity* e = ownerRoom->head; e; e = e->next) {
        if (e->kind == KIND_MAGICROPELENGTH) e->instance_destroy();
        if (e->kind == KIND_PLAYER) {
            auto* player = static_cast<obj_player*>(e);
            // Clears the jump flag that ev_step kept setting on the rider, along with the other
            // movement flags, for every player in the room.
            player->jump = player->travel = player->reel = player->falling = player->onEscalator =
                0;
        }
    }
}

void obj_magic::ev_draw() {
    draw_sprite(spr_magicblock, static_cast<int>(image_index), x, y);
    drawHitbox();
}
