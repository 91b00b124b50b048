// obj_glitchwarp: a glitch sprite of the room files that sends the player
// who touches it to another room by the glitch-warp table; kind 31. Outside
// room 28 it shows only as a faint glimpse now and then. With the escalators
// on, rooms 33 and 44 have none. Depends on Entity, Game, the table and the
// glitch sprites.
#pragma once

#include "Entity.h"

class obj_glitchwarp : public Entity {
public:
    explicit obj_glitchwarp(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int baseX = 0;
    int baseY = 0;
    float alpha = 1.0f;
    int pickTimer = 2;
};
