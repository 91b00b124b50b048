// obj_smallexplosion: a small explosion; kind 38.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_smallexplosion : public InertObject<KIND_SMALLEXPLOSION> {
public:
    using InertObject::InertObject;
};
