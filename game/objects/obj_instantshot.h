// obj_instantshot: the instant shot; kind 34.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_instantshot : public InertObject<34> {
public:
    using InertObject::InertObject;
};
