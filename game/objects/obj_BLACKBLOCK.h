// obj_BLACKBLOCK: the dark world's black block; kind 2.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_BLACKBLOCK : public InertObject<KIND_BLACKBLOCK, 1> {
public:
    using InertObject::InertObject;
};
