// obj_pizzaprize: the pizza prize; kind 24.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pizzaprize : public InertObject<KIND_PIZZAPRIZE, 0, false> {
public:
    using InertObject::InertObject;
};
