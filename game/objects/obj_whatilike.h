// obj_whatilike: a talking character that tells what it likes; kind 84.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_whatilike : public InertObject<KIND_WHATILIKE> {
public:
    using InertObject::InertObject;
};
