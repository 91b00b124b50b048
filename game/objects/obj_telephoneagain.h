// obj_telephoneagain: the telephone that rings again; kind 59.
// Inert for now apart from `activated`, which the player's ACTION sets
// (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_telephoneagain : public InertObject<KIND_TELEPHONEAGAIN> {
public:
    using InertObject::InertObject;

    unsigned char activated = 0;  // set by the player's ACTION
};
