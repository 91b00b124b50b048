// obj_NOISEBLOCK: a noise block; kind 12.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_NOISEBLOCK : public InertObject<KIND_NOISEBLOCK, -5> {
public:
    using InertObject::InertObject;
};
