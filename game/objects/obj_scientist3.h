// obj_scientist3: the third scientist; kind 71.
// Inert for now apart from `activated`, which the player's ACTION sets
// (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_scientist3 : public InertObject<KIND_SCIENTIST3> {
public:
    using InertObject::InertObject;

    unsigned char activated = 0;  // set by the player's ACTION
};
