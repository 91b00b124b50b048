// obj_pizzaMarker: a pizza marker; kind 25.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pizzaMarker : public InertObject<KIND_PIZZAMARKER, -10> {
public:
    using InertObject::InertObject;
};
