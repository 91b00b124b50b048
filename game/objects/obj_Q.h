// obj_Q: the letter Q; kind 17.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_Q : public InertObject<KIND_Q> {
public:
    using InertObject::InertObject;
};
