// obj_letter: a letter emitter; kind 49.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_letter : public InertObject<KIND_LETTER> {
public:
    using InertObject::InertObject;
};
