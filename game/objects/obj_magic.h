// obj_magic: the magic block; kind 39.
// Inert for now: kind, depth and visibility, and its steps of rising left,
// which a blackout ends (listed in InertObjects.h). Its own issue replaces
// this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_magic : public InertObject<KIND_MAGIC> {
public:
    using InertObject::InertObject;

    int life = 60;  // steps left; 0 lands the block in its end step
};
