// obj_telephonecall: a telephone call; kind 60.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_telephonecall : public InertObject<KIND_TELEPHONECALL> {
public:
    using InertObject::InertObject;
};
