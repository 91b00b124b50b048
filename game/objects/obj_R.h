// obj_R: streams the letter R upwards.
#pragma once

#include "LetterEmitter.h"

class obj_R : public LetterEmitter<KIND_R, 'R'> {
public:
    using LetterEmitter::LetterEmitter;
};
