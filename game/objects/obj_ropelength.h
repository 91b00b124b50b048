// obj_ropelength: a length of the hookshot's rope; kind 33.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ropelength : public InertObject<33> {
public:
    using InertObject::InertObject;
};
