// obj_markerGrid: the marker grid; kind 27.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_markerGrid : public InertObject<KIND_MARKERGRID, -9> {
public:
    using InertObject::InertObject;
};
