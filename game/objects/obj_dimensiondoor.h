// obj_dimensiondoor: the dimension door; kind 68.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_dimensiondoor : public InertObject<KIND_DIMENSIONDOOR, 1> {
public:
    using InertObject::InertObject;
};
