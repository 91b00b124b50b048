// obj_S: streams the letter S upwards.
#pragma once

#include "LetterEmitter.h"

class obj_S : public LetterEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_S, 'S'};

    explicit obj_S(RoomScene* room) : LetterEmitter(room, CONSTANTS) {}
};
