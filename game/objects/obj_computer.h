// obj_computer: a computer; kind 55.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_computer : public InertObject<KIND_COMPUTER> {
public:
    using InertObject::InertObject;
};
