// obj_telephoneagain: the telephone that rings again; kind 59.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_telephoneagain : public InertObject<KIND_TELEPHONEAGAIN> {
public:
    using InertObject::InertObject;
};
