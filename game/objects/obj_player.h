// obj_player: the player; kind 94. Inert for now apart from the fields that
// the room's placement, the debug editing and Game's kill key read or set
// (listed in InertObjects.h); its own issue replaces this file with the real
// class. Depends on InertObjects.h.
#pragma once

#include "InertObjects.h"

class obj_player : public InertObject<94> {
public:
    using InertObject::InertObject;

    // Counts the spawn grace down to 0.
    void ev_step() override {
        if (spawnGrace > 0) --spawnGrace;
    }

    unsigned char facingRight = 0;  // 1 after moving right, 0 after moving left
    unsigned char jump = 0;         // the hook has been launched
    unsigned char reel = 0;         // the hook pulls the player up
    unsigned char travel = 0;       // riding a boat or a magic block
    unsigned char ghost = 0;        // ghost state: no control
    int spawnGrace = 5;             // steps since appearing, counted down
};
