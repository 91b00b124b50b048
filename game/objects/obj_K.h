// obj_K: streams the letter K upwards.
#pragma once

#include "LetterEmitter.h"

class obj_K : public LetterEmitter<KIND_K, 'K'> {
public:
    using LetterEmitter::LetterEmitter;
};
