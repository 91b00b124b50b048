// obj_wordgate: the word gate, kind 63. An invisible sound source: in rooms
// 32, then 28 it sets the science hymn's second track by the player's
// distance. Keeps nothing between steps. Depends on Entity and the ambient
// music table (AmbientGate).
#pragma once

#include "AmbientGate.h"

class obj_wordgate : public AmbientGate {
public:
    static constexpr Constants CONSTANTS{KIND_WORDGATE};

    explicit obj_wordgate(RoomScene* room) : AmbientGate(room, CONSTANTS) {}
};
