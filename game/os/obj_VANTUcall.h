// obj_VANTUcall: the operating system's caller; kind 61.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_VANTUcall : public InertObject<KIND_VANTUCALL> {
public:
    using InertObject::InertObject;
};
