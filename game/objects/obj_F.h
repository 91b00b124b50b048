// obj_F: the letter F; kind 17.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_F : public InertObject<17> {
public:
    using InertObject::InertObject;
};
