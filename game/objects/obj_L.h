// obj_L: streams the letter L upwards.
#pragma once

#include "LetterEmitter.h"

class obj_L : public LetterEmitter<KIND_L, 'L'> {
public:
    using LetterEmitter::LetterEmitter;
};
