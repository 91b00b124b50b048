// obj_mine: a mine, kind 1. Hums, falls or sinks a few pixels into the
// ground, and in its 45th step explodes: the breakable tile it rests on
// breaks (not in the dark world), a small explosion flares there and a plus
// of five big explosions around the mine. Depends on Entity, the room's
// tiles, the explosions, the sound bank and spr_bomb.
#pragma once

#include "Entity.h"

class obj_mine : public Entity {
public:
    explicit obj_mine(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int fuse = 45;      // steps left before the explosion
    int sinkSteps = 5;  // steps in contact with the ground it may still sink

private:
    void explode(bool onGround, int groundX, int groundY);
};

// True for the tile kinds an explosion breaks.
bool breakable_tile(unsigned short tile);
