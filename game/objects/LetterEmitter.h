// The single-letter emitters: invisible objects that stream one capital
// upwards, one letter every 6 steps. Depends on Entity and obj_letter.
#pragma once

#include "Entity.h"
#include "GameGlobals.h"
#include "obj_letter.h"

template <unsigned short Kind, char Letter>
class LetterEmitter : public Entity {
public:
    explicit LetterEmitter(scQuorlsRoom* room) : Entity(room, Kind) {}

    void ev_step() override {
        if (_GLOBAL_steps % 6 == 0) letter_emit(x, y, std::string(1, Letter), {80, 90, 100});
    }
};
