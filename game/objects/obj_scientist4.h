// obj_scientist4: the fourth scientist; kind 72.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_scientist4 : public InertObject<KIND_SCIENTIST4> {
public:
    using InertObject::InertObject;
};
