// obj_scientistK: the scientist K; kind 73.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_scientistK : public InertObject<KIND_SCIENTISTK> {
public:
    using InertObject::InertObject;
};
