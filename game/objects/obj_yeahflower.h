// obj_yeahflower: a cheering flower; kind 30.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_yeahflower : public InertObject<KIND_YEAHFLOWER> {
public:
    using InertObject::InertObject;
};
