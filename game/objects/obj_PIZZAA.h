// obj_PIZZAA: the PIZZA sign at the end of the pizza hunt, kind 16. It
// shakes with a faint ghost beside it, drops out now and then while the
// player is away, and fades out the looping noise voice. The player that
// touches it ends the hunt. Depends on Entity and the sound bank.
#pragma once

#include "Entity.h"

class obj_PIZZAA : public Entity {
public:
    explicit obj_PIZZAA(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float hhhVolume = 9000.0f;
};
