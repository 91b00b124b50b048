// obj_ferry1, obj_ferry2, obj_shinyferry1: the boats' spawn points (room-file
// codes 41, 42, 44). Each makes its boat where it stands when the room is
// entered at its entry position (0, 1, 0) and leaves otherwise; once built
// they keep the kind 0xFFFF. Depends on Entity, Game and the boats.
#pragma once

#include "Entity.h"

class obj_ferry1 : public Entity {
public:
    explicit obj_ferry1(scQuorlsRoom* room) : Entity(room) {}
    void ev_create() override;
};
