// obj_VANTUBLACKBLOCK: the operating system's glitch block; kind 4.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_VANTUBLACKBLOCK : public InertObject<KIND_VANTUBLACKBLOCK, -10, false> {
public:
    using InertObject::InertObject;
};
