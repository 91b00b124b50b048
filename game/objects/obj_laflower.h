// obj_laflower: a singing flower; kind 29.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_laflower : public InertObject<KIND_LAFLOWER> {
public:
    using InertObject::InertObject;
};
