// obj_pizza: a pizza of the hunt; kind 85.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pizza : public InertObject<KIND_PIZZA> {
public:
    using InertObject::InertObject;
};
