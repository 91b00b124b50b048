// obj_secretdoor: the secret door; kind 67.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_secretdoor : public InertObject<KIND_SECRETDOOR, 1> {
public:
    using InertObject::InertObject;
};
