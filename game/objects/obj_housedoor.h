// obj_housedoor: a house door, kind 66. The door's behaviour with its own
// table and music rooms (24, which it silences while the music is held, 43,
// 32); its step animates before it hums, and it logs "DO THE DOOR" when it
// opens. Depends on Entity and the door helpers (DoorActions).
#pragma once

#include "Entity.h"

class obj_housedoor : public Entity {
public:
    explicit obj_housedoor(scQuorlsRoom* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int actionGrace = 5;
    int ambientVolume = 0;
};
