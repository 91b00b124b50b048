// obj_Q: streams the letter Q upwards.
#pragma once

#include "LetterEmitter.h"

class obj_Q : public LetterEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_Q, 'Q'};

    explicit obj_Q(RoomScene* room) : LetterEmitter(room, CONSTANTS) {}
};
