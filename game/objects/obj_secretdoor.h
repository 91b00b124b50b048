// obj_secretdoor: a secret door, kind 67, there only while the waterfalls
// switch is on. The door's behaviour with its own table and music rooms
// (20, 40, with the steeper curve); its step animates first, and it logs
// nothing of its own when it opens. Depth 1. Depends on Entity and the door
// helpers (DoorActions).
#pragma once

#include "Entity.h"

class obj_secretdoor : public Entity {
public:
    explicit obj_secretdoor(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    float ambientVolume = 0.0f;
    int actionGrace = 5;
};
