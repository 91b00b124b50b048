// obj_pizzatrail: the pizza trail; kind 14.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pizzatrail : public InertObject<KIND_PIZZATRAIL> {
public:
    using InertObject::InertObject;
};
