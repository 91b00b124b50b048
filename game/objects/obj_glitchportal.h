// obj_glitchportal: a glitch portal; kind 8.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_glitchportal : public InertObject<KIND_GLITCHPORTAL, -3> {
public:
    using InertObject::InertObject;
};
