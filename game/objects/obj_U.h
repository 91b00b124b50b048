// obj_U: streams the letter U upwards.
#pragma once

#include "LetterEmitter.h"

class obj_U : public LetterEmitter<KIND_U, 'U'> {
public:
    using LetterEmitter::LetterEmitter;
};
