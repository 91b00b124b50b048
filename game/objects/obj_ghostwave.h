// obj_ghostwave: a ghost wave; kind 10.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ghostwave : public InertObject<KIND_GHOSTWAVE> {
public:
    using InertObject::InertObject;
};
