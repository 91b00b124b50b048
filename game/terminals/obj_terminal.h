// obj_terminal: the console terminal; kind 56.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_terminal : public InertObject<56, -10> {
public:
    using InertObject::InertObject;
};
