// obj_spacegate: the space gate's events. Depends on the ambient music table
// and the sprites.
#include "obj_spacegate.h"

#include "AllSprites.h"
#include "DoorActions.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

obj_spacegate::obj_spacegate(scQuorlsRoom* room) : Entity(room, KIND_SPACEGATE) {}

void obj_spacegate::ev_step() { apply_ambient(this, nullptr); }

// Never reached while invisible; the room draws visible objects only.
void obj_spacegate::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
