// obj_pizzascreen: the pizza screen; kind 7.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pizzascreen : public InertObject<KIND_PIZZASCREEN, -10> {
public:
    using InertObject::InertObject;
};
