// obj_K: streams the letter K upwards.
#pragma once

#include "LetterEmitter.h"

class obj_K : public LetterEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_K, 'K'};

    explicit obj_K(RoomScene* room) : LetterEmitter(room, CONSTANTS) {}
};
