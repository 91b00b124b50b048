// obj_spacegate: the space gate, kind 64. An invisible sound source: in rooms
// 28, then 34 it sets the science hymn's second track by the player's
// distance. Keeps nothing between steps. Depends on Entity and the ambient
// music table (AmbientGate).
#pragma once

#include "AmbientGate.h"

class obj_spacegate : public AmbientGate {
public:
    static constexpr Constants CONSTANTS{KIND_SPACEGATE};

    explicit obj_spacegate(RoomScene* room) : AmbientGate(room, CONSTANTS) {}
};
