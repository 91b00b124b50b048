// obj_PIZZAEND: the end of the pizza hunt; kind 15.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_PIZZAEND : public InertObject<KIND_PIZZAEND> {
public:
    using InertObject::InertObject;
};
