// obj_uploadingBit: an uploading particle; kind 89.
// Inert for now apart from the fields its makers set right after creating
// it (listed in InertObjects.h). Its own issue replaces this file with the
// real class.
#pragma once

#include "InertObjects.h"

class obj_uploadingBit : public InertObject<KIND_UPLOADINGBIT, -10> {
public:
    using InertObject::InertObject;

    float direction = 0.0f;  // degrees, 0 right, 90 up
    int life = 0;
};
