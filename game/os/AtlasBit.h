// AtlasBit: the part of an uploading bit (obj_uploadingBit, a layer above)
// that the dark figure (obj_VANTUatlas) sets on each bit it gives off, right
// after making it by its kind through the object factory: its flight.
// Depends on Entity.
#pragma once

#include "Entity.h"

class AtlasBit : public Entity {
public:
    using Entity::Entity;

    float speed = 4.0f;
    float direction = 90.0f;  // degrees, 0 to the right, 90 up
};
