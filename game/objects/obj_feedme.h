// obj_feedme: a talking character that asks to be fed; kind 83.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_feedme : public InertObject<KIND_FEEDME> {
public:
    using InertObject::InertObject;
};
