// obj_spacegate: the space gate, kind 64. An invisible sound source: in rooms
// 28, then 34 it sets the science hymn's second track by the player's
// distance. Keeps nothing between steps. Depends on Entity and the ambient
// music table (DoorActions).
#pragma once

#include "Entity.h"

class obj_spacegate : public Entity {
public:
    explicit obj_spacegate(scQuorlsRoom* room);

    void ev_step() override;
    void ev_draw() override;
};
