// obj_mine: a mine; kind 1.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_mine : public InertObject<KIND_MINE> {
public:
    using InertObject::InertObject;
};
