// obj_PIZZAA: the pizza; kind 16.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_PIZZAA : public InertObject<KIND_PIZZAA> {
public:
    explicit obj_PIZZAA(scQuorlsRoom* room) : InertObject(room) { image_speed = 1.0f; }
};
