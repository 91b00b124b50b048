// obj_ferry2: a boat's spawn point for entry position 1 (room-file code 42);
// see obj_ferry1.h.
#pragma once

#include "Entity.h"

class obj_ferry2 : public Entity {
public:
    explicit obj_ferry2(scQuorlsRoom* room) : Entity(room) {}
    void ev_create() override;
};
