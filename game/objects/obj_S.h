// obj_S: the letter S; kind 22.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_S : public InertObject<KIND_S> {
public:
    using InertObject::InertObject;
};
