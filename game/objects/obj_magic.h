// obj_magic: the magic block, kind 39. Rises one pixel a step for up to 60
// steps carrying the player on its top, humming and laying a trail link
// every ten steps, stops one free row short of a ceiling, and ends as a
// solid tile of the room's look where it stands, leaving the player on new
// ground. Depends on Entity, obj_player, obj_magicropelength, obj_pizzablock,
// the room's tiles and shake, the sound bank and spr_magicblock.
#pragma once

#include "Entity.h"

class obj_magic : public Entity {
public:
    explicit obj_magic(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_endstep() override;
    void ev_draw() override;

    int life = 60;       // steps left; 0 ends the block in its end step
    int linkTimer = 10;  // steps until the next trail link
};

// The tile a block becomes in `room`, and the line it logs.
struct MagicTile {
    unsigned short tile;
    const char* logLine;
};
MagicTile magic_tile_for_room(int room);
