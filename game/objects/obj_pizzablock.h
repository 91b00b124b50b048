// obj_pizzablock: a pizza block; kind 3.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pizzablock : public InertObject<KIND_PIZZABLOCK> {
public:
    using InertObject::InertObject;
};
