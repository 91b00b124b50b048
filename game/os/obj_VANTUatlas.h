// obj_VANTUatlas: the operating system's dark figure; kind 62, depth -1.
// Inert for now apart from its two flags, which the room's render reads
// (armed) and the upload object writes (listed in InertObjects.h). Its own
// issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_VANTUatlas : public InertObject<KIND_VANTUATLAS, -1> {
public:
    using InertObject::InertObject;

    unsigned char shown = 0;
    unsigned char armed = 0;  // blacks out the screen
};
