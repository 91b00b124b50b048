// obj_wordgate: the word gate's events. Depends on the ambient music table
// and the sprites.
#include "obj_wordgate.h"

#include "AllSprites.h"
#include "DoorActions.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"

obj_wordgate::obj_wordgate(scQuorlsRoom* room) : Entity(room, KIND_WORDGATE) {}

void obj_wordgate::ev_step() { apply_ambient(this, nullptr); }

// Never reached while invisible; the room draws visible objects only.
void obj_wordgate::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
