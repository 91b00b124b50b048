// obj_scully: a talking character; kind 82.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_scully : public InertObject<KIND_SCULLY> {
public:
    using InertObject::InertObject;
};
