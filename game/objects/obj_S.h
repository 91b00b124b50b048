// obj_S: streams the letter S upwards.
#pragma once

#include "LetterEmitter.h"

class obj_S : public LetterEmitter<KIND_S, 'S'> {
public:
    using LetterEmitter::LetterEmitter;
};
