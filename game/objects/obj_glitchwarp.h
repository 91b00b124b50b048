// obj_glitchwarp: the glitch warp; kind 31.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_glitchwarp : public InertObject<KIND_GLITCHWARP, -3> {
public:
    using InertObject::InertObject;
};
