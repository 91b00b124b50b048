// obj_L: streams the letter L upwards.
#pragma once

#include "LetterEmitter.h"

class obj_L : public LetterEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_L, 'L'};

    explicit obj_L(RoomScene* room) : LetterEmitter(room, CONSTANTS) {}
};
