// obj_K: the letter K; kind 23.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_K : public InertObject<KIND_K> {
public:
    using InertObject::InertObject;
};
