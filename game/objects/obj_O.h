// obj_O: the letter O; kind 19.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_O : public InertObject<KIND_O> {
public:
    using InertObject::InertObject;
};
