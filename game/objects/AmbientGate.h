// The invisible gates, alike but for their kind: one gate with the kind as
// its parameter. Each step it sets the tracks of its kind's rows of the
// ambient music table by the player's distance; it keeps nothing between
// steps. Depends on Entity and the ambient music table (DoorActions).
#pragma once

#include "DoorActions.h"
#include "Entity.h"
#include "GlobalFunctions.h"

template <unsigned short Kind>
class AmbientGate : public Entity {
public:
    explicit AmbientGate(scQuorlsRoom* room) : Entity(room, Kind) {}

    void ev_step() override { apply_ambient(this, nullptr); }
    // Never reached while invisible; the room draws visible objects only.
    void ev_draw() override { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
};
