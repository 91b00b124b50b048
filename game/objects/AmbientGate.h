// The invisible gates, alike but for their kind: one gate that takes its
// constants. Each step it sets the tracks of its kind's rows of the ambient
// music table by the player's distance; it keeps nothing between steps.
// Depends on Entity and the ambient music table (DoorActions).
#pragma once

#include "DoorActions.h"
#include "Entity.h"
#include "GlobalFunctions.h"

class AmbientGate : public Entity {
public:
    struct Constants {
        unsigned short kind;
    };

    AmbientGate(RoomScene* room, const Constants& constants) : Entity(room, constants.kind) {}

    void ev_step() override { apply_ambient(this, nullptr); }
    // Never reached while invisible; the room draws visible objects only.
    void ev_draw() override { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
};
