// obj_hookshot: the hookshot; kind 32.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_hookshot : public InertObject<32> {
public:
    using InertObject::InertObject;
};
