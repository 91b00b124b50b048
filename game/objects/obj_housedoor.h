// obj_housedoor: the house door; kind 66.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_housedoor : public InertObject<KIND_HOUSEDOOR> {
public:
    using InertObject::InertObject;
};
