// obj_Q: streams the letter Q upwards.
#pragma once

#include "LetterEmitter.h"

class obj_Q : public LetterEmitter<KIND_Q, 'Q'> {
public:
    using LetterEmitter::LetterEmitter;
};
