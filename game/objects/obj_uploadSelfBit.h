// obj_uploadSelfBit: a particle of the upload; kind 88.
// Inert for now: kind, depth and visibility only (listed in InertObjects.h).
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_uploadSelfBit : public InertObject<KIND_UPLOADSELFBIT, -10> {
public:
    using InertObject::InertObject;
};
