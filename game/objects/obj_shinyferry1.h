// obj_shinyferry1: the shiny boat's spawn point for entry position 0
// (room-file code 44); see obj_ferry1.h.
#pragma once

#include "Entity.h"

class obj_shinyferry1 : public Entity {
public:
    explicit obj_shinyferry1(scQuorlsRoom* room) : Entity(room) {}
    void ev_create() override;
};
