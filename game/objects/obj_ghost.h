// obj_ghost: a ghost; kind 40.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ghost : public InertObject<KIND_GHOST> {
public:
    using InertObject::InertObject;
};
