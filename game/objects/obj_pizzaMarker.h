// obj_pizzaMarker: a map marker, kind 25, at one pizza slot's map point;
// removed when its room is built if that slot is marked. Depends on the map
// marker base, the pizza slots and spr_pizzaHere.
#pragma once

#include "PizzaMap.h"

class obj_pizzaMarker : public PizzaMapMarker {
public:
    explicit obj_pizzaMarker(RoomScene* room);
    void ev_create() override;

protected:
    Orvex::Sprite* markerSprite() override;
};
