// obj_WHITEBLOCK: a white block; kind 13.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_WHITEBLOCK : public InertObject<KIND_WHITEBLOCK> {
public:
    using InertObject::InertObject;
};
