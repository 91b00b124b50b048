// obj_spacegate: the space gate; kind 64.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_spacegate : public InertObject<KIND_SPACEGATE, 0, false> {
public:
    using InertObject::InertObject;
};
