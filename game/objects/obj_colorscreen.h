// obj_colorscreen: a colour screen; kind 5.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_colorscreen : public InertObject<KIND_COLORSCREEN, -2> {
public:
    using InertObject::InertObject;
};
