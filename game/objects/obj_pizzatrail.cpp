// obj_pizzatrail: the pizza trail's events. Depends on the ambient music
// table and the sprites.
#include "obj_pizzatrail.h"

#include "AllSprites.h"
#include "DoorActions.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

obj_pizzatrail::obj_pizzatrail(RoomScene* room) : Entity(room, KIND_PIZZATRAIL) {}

void obj_pizzatrail::ev_step() { apply_ambient(this, nullptr); }

void obj_pizzatrail::ev_draw() { draw_sprite(sprite, 0, x, y); }
