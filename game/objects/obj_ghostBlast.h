// obj_ghostBlast: a ghost blast; kind 91.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ghostBlast : public InertObject<KIND_GHOSTBLAST> {
public:
    using InertObject::InertObject;
};
