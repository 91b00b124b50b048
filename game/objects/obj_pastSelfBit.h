// obj_pastSelfBit: a particle of the past self; kind 87.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pastSelfBit : public InertObject<KIND_PASTSELFBIT> {
public:
    using InertObject::InertObject;
};
