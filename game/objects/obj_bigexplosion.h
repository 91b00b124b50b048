// obj_bigexplosion: a big explosion; kind 37.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_bigexplosion : public InertObject<KIND_BIGEXPLOSION> {
public:
    using InertObject::InertObject;
};
