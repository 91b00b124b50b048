// obj_instantshot: the instant hook's events. The climb stops at the top of
// the tile grid in a column with no solid tile above, so it always ends.
// Depends on Entity, the room, obj_instantrope, obj_player and spr_hook.
#include "obj_instantshot.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "Orvex-Sprite.h"
#include "RoomScene.h"
#include "obj_instantrope.h"
#include "obj_player.h"

namespace {

// The grid's top edge in pixels: above it every cell reads as empty.
constexpr float GRID_TOP = RoomScene::GRID_MIN_Y * 10.0f;

}  // namespace

obj_instantshot::obj_instantshot(RoomScene* room) : Entity(room, KIND_INSTANTSHOT) {}

void obj_instantshot::ev_create() {
    attached = 0;
    _GLOBAL_MODEOFTRAVEL = "HOOKSHOT";
}

void obj_instantshot::ev_step() {
    while (y - 10.0f >= GRID_TOP && !collision_rectangle(x - 1, y - 10, x, y, TILECLASS_SOLID)) {
        y -= 10;
        instance_create(x, y + 3, new obj_instantrope(ownerRoom));
    }
    attached = 1;
    for (Entity* e = ownerRoom->head; e; e = e->next)
        if (e->kind == KIND_PLAYER) static_cast<obj_player*>(e)->reel = 1;
    if (collision_rectangle(x - 3, y - 1, x + 2, y + 8, KIND_PLAYER, false)) {
        instance_destroy();
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == KIND_MAGICROPELENGTH) e->instance_destroy();
    }
}

void obj_instantshot::ev_draw() { drawSpriteHere(spr_hook); }
