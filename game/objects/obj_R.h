// obj_R: streams the letter R upwards.
#pragma once

#include "LetterEmitter.h"

class obj_R : public LetterEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_R, 'R'};

    explicit obj_R(RoomScene* room) : LetterEmitter(room, CONSTANTS) {}
};
