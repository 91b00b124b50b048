// obj_ghostBit: a ghost bit; kind 90.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ghostBit : public InertObject<KIND_GHOSTBIT> {
public:
    using InertObject::InertObject;
};
