// obj_glitchwave: a glitch wave; kind 9.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_glitchwave : public InertObject<KIND_GLITCHWAVE, -10> {
public:
    using InertObject::InertObject;
};
