// obj_pizzaBackground: the pizza background; kind 86.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pizzaBackground : public InertObject<KIND_PIZZABACKGROUND, -10> {
public:
    using InertObject::InertObject;
};
