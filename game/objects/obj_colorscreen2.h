// obj_colorscreen2: the colour flash at half the pace (11 steps); kind 6. It
// ends the ferry ride out of room 17 by moving the game on to room 18.
// Depends on obj_colorscreen and Game.
#pragma once

#include "obj_colorscreen.h"

class obj_colorscreen2 : public obj_colorscreen {
public:
    explicit obj_colorscreen2(RoomScene* room);

protected:
    void flashEnded() override;
};
