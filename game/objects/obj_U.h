// obj_U: the letter U; kind 18.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_U : public InertObject<KIND_U> {
public:
    using InertObject::InertObject;
};
