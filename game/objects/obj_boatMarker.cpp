// obj_boatMarker: the boat marker stays only when every pizza is found.
#include "obj_boatMarker.h"

#include "AllSprites.h"
#include "Orvex-Sprite.h"
#include "PizzaSlots.h"

obj_boatMarker::obj_boatMarker(RoomScene* room) : PizzaMapMarker(room, KIND_BOATMARKER) {}

void obj_boatMarker::ev_create() {
    hide();
    if (!allPizzaSlotsMarked()) instance_destroy();
}

Orvex::Sprite* obj_boatMarker::markerSprite() { return spr_boatHere; }
