// obj_U: streams the letter U upwards.
#pragma once

#include "LetterEmitter.h"

class obj_U : public LetterEmitter {
public:
    static constexpr Constants CONSTANTS{KIND_U, 'U'};

    explicit obj_U(RoomScene* room) : LetterEmitter(room, CONSTANTS) {}
};
