// obj_shinyferry: the shiny boat; kind 45.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_shinyferry : public InertObject<KIND_SHINYFERRY> {
public:
    using InertObject::InertObject;
};
