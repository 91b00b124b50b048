// obj_laserL: a laser firing left; kind 46.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_laserL : public InertObject<KIND_LASERL> {
public:
    using InertObject::InertObject;
};
