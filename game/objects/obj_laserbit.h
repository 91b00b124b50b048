// obj_laserbit: a bit of a laser beam; kind 48.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_laserbit : public InertObject<KIND_LASERBIT> {
public:
    using InertObject::InertObject;
};
