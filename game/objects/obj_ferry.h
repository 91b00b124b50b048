// obj_ferry: the boat; kind 43. Inert for now apart from its two flags (listed
// in InertObjects.h): a creator that puts the player aboard sets
// playerAboard after instance_create, since the create event clears both.
// Its own issue replaces this file with the real class.
#pragma once

#include "InertObjects.h"

class obj_ferry : public InertObject<KIND_FERRY> {
public:
    using InertObject::InertObject;

    void ev_create() override {
        moving = 0;
        playerAboard = 0;
    }

    unsigned char moving = 0;
    unsigned char playerAboard = 0;  // while set the boat holds the player on it
};
