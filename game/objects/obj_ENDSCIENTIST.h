// obj_ENDSCIENTIST: the last scientist; kind 74.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ENDSCIENTIST : public InertObject<KIND_ENDSCIENTIST> {
public:
    using InertObject::InertObject;
};
