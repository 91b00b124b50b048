// obj_D: the letter D; kind 21.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_D : public InertObject<21> {
public:
    using InertObject::InertObject;
};
