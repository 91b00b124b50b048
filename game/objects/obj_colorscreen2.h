// obj_colorscreen2: the second colour screen; kind 6.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_colorscreen2 : public InertObject<KIND_COLORSCREEN2, -2> {
public:
    using InertObject::InertObject;
};
