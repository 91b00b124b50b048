// obj_O: streams the letter O upwards.
#pragma once

#include "LetterEmitter.h"

class obj_O : public LetterEmitter<KIND_O, 'O'> {
public:
    using LetterEmitter::LetterEmitter;
};
