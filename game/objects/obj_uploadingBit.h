// obj_uploadingBit: an uploading particle; kind 89.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_uploadingBit : public InertObject<KIND_UPLOADINGBIT, -10> {
public:
    using InertObject::InertObject;
};
