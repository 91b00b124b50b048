// obj_uploadSelf: the upload of the player; kind 93.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_uploadSelf : public InertObject<KIND_UPLOADSELF, -10> {
public:
    using InertObject::InertObject;
};
