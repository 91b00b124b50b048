// obj_R: the letter R; kind 20.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_R : public InertObject<KIND_R> {
public:
    using InertObject::InertObject;
};
