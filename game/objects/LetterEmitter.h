// The single-letter emitters: invisible objects that stream one capital
// upwards, one letter every 6 steps; each takes its kind and letter as its
// constants. Depends on Entity and obj_letter.
#pragma once

#include <string>

#include "Entity.h"
#include "GameGlobals.h"
#include "obj_letter.h"

class LetterEmitter : public Entity {
public:
    struct Constants {
        unsigned short kind;
        char letter;
    };

    LetterEmitter(RoomScene* room, const Constants& constants)
        : Entity(room, constants.kind), constants(constants) {}

    void ev_step() override {
        if (_GLOBAL_steps % 6 == 0)
            letter_emit(x, y, std::string(1, constants.letter), {80, 90, 100});
    }

private:
    const Constants& constants;
};
