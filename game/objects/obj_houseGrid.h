// obj_houseGrid: the house grid; kind 28.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_houseGrid : public InertObject<KIND_HOUSEGRID, -9> {
public:
    using InertObject::InertObject;
};
