// obj_L: the letter L; kind 21.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_L : public InertObject<KIND_L> {
public:
    using InertObject::InertObject;
};
