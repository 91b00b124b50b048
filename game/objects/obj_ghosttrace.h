// obj_ghosttrace: a ghost trace; kind 11.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ghosttrace : public InertObject<KIND_GHOSTTRACE> {
public:
    using InertObject::InertObject;
};
