// obj_boatMarker: the boat marker, kind 26, on the map only once every pizza
// slot is marked. Depends on the map marker base, the pizza slots and
// spr_boatHere.
#pragma once

#include "PizzaMap.h"

class obj_boatMarker : public PizzaMapMarker {
public:
    explicit obj_boatMarker(RoomScene* room);
    void ev_create() override;

protected:
    Orvex::Sprite* markerSprite() override;
};
