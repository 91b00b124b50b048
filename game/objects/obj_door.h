// obj_door: a door, kind 65. Hums while it stands, turns its room's track
// up as the player nears (rooms 28, 20, 40), and on ACTION from a player
// inside it leads to the room of its table, once its five-step grace has run
// out. Gone at creation at story counter 4. Depends on Entity and the door
// helpers (DoorActions).
#pragma once

#include "Entity.h"

class obj_door : public Entity {
public:
    explicit obj_door(scQuorlsRoom* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;

    int actionGrace = 5;    // steps in which ACTION does not open it
    int ambientVolume = 0;  // the last volume worked out for its track
};
