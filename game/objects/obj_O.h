// obj_O: streams the letter O upwards.
#pragma once

#include "LetterEmitter.h"

class obj_O : public LetterEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_O, 'O'};

    explicit obj_O(RoomScene* room) : LetterEmitter(room, CONSTANTS) {}
};
