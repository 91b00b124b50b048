// obj_magicropelength: a length of the magic rope; kind 36.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_magicropelength : public InertObject<KIND_MAGICROPELENGTH> {
public:
    explicit obj_magicropelength(scQuorlsRoom* room) : InertObject(room) { image_speed = 1.0f; }
};
