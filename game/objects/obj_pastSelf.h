// obj_pastSelf: the player's past self; kind 92.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_pastSelf : public InertObject<KIND_PASTSELF, -10> {
public:
    using InertObject::InertObject;
};
