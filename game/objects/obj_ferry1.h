// obj_ferry1: a boat's spawn marker (room-file code 41); keeps the kind 0xFFFF.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ferry1 : public InertObject<KIND_NONE> {
public:
    using InertObject::InertObject;
};
