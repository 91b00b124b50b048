// obj_laserR: a laser firing right; kind 47.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_laserR : public InertObject<KIND_LASERR> {
public:
    using InertObject::InertObject;
};
