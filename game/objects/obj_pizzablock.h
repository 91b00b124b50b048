// obj_pizzablock: a pizza block, kind 3: a 10 x 10 noise glyph over one tile.
// Made in the dark world it turns its cell into a block tile (the room backs
// the first change up). It waits out its countdown while no pizza screen
// exists, flashes for 5 steps and goes; outside the dark world it goes at
// once. Depends on Entity, the room's tiles and spr_pizzatime.
#pragma once

#include "Entity.h"

class obj_pizzablock : public Entity {
public:
    explicit obj_pizzablock(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
    void ev_destroy() override;

    unsigned char counting = 0;  // the final flash has begun
    int life = 5;                // steps of flash left
    int countdown = -5;          // steps before the flash; -5: never
    int replacedTile = 0;        // the tile kind it replaced, and its cell
    int cellX = 0;
    int cellY = 0;
};
