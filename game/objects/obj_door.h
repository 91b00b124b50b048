// obj_door: a door; kind 65.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_door : public InertObject<KIND_DOOR> {
public:
    using InertObject::InertObject;
};
