// obj_pizzaMarker: a marker leaves the map when its slot's pizza is taken.
#include "obj_pizzaMarker.h"

#include "AllSprites.h"
#include "Orvex-Sprite.h"
#include "PizzaSlots.h"

obj_pizzaMarker::obj_pizzaMarker(RoomScene* room) : PizzaMapMarker(room, KIND_PIZZAMARKER) {}

void obj_pizzaMarker::ev_create() {
    hide();
    for (int n = 1; n <= PIZZA_SLOTS_COUNT; ++n) {
        const PizzaSlot& slot = PIZZA_SLOTS[n - 1];
        if (pizzaSlotMarked(n) && x == slot.mapX && y == slot.mapY) {
            instance_destroy();
            return;
        }
    }
}

// The program points spr_pizzaHere at its pizza or burrito form every frame.
Orvex::Sprite* obj_pizzaMarker::markerSprite() { return spr_pizzaHere; }
