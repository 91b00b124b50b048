// obj_DEADTERMINAL: the dead terminal of the ending; kind 57.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_DEADTERMINAL : public InertObject<57, -10> {
public:
    using InertObject::InertObject;
};
