// obj_J: the letter J; kind 18.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_J : public InertObject<18> {
public:
    using InertObject::InertObject;
};
