// obj_shinyferry: the shiny boat, kind 45: the boat, there only once every
// pizza of the hunt has been found. In room 18 it drifts a quarter pixel a
// step with every player seated on it, the fanfare wavering low, until the
// pizza hunt's end exists; it neither sinks nor stops at a wall there, and
// nowhere takes a new rider while sinking. Depends on obj_ferry and the
// pizza slots' markers.
#pragma once

#include "obj_ferry.h"

class obj_shinyferry : public obj_ferry {
public:
    explicit obj_shinyferry(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
};

// True when all 44 pizza slots hold their markers.
bool every_pizza_found();
