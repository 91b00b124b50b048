// obj_wordgate: the word gate; kind 63.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_wordgate : public InertObject<KIND_WORDGATE, 0, false> {
public:
    using InertObject::InertObject;
};
