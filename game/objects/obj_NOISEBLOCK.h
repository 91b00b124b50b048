// obj_NOISEBLOCK: a screen cell of static noise, drawn as random font
// glyphs; kind 12. The cells of all noise blocks are one grid shared by the
// class: the room's first noise block clears it, so a room shows exactly its
// own cells, and the first noise block drawn each step draws them all.
// Depends on Entity, the noise cell grid and spr_font.
#pragma once

#include "Entity.h"
#include "NoiseCells.h"

class obj_NOISEBLOCK : public Entity {
public:
    explicit obj_NOISEBLOCK(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    static unsigned char noiseblocks[NOISE_CELL_COUNT];  // outlives rooms
    static unsigned char draw_noiseblocks;  // set by every step, cleared by the first draw
};
