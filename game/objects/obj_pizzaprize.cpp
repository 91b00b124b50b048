// obj_pizzaprize: taking the prize, and its flickering pizza.
#include "obj_pizzaprize.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "PizzaSlots.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "obj_BLACKBLOCK.h"

obj_pizzaprize::obj_pizzaprize(RoomScene* room) : Entity(room, KIND_PIZZAPRIZE) {}

void obj_pizzaprize::ev_create() {
    const int slot = pizzaSlotOfRoom(room);
    // Slot 0 is treated as no slot, so a prize there stays.
    if (slot && pizzaSlotMarked(slot)) instance_destroy();
}

void obj_pizzaprize::ev_step() {
    if (!_GLOBAL_DARKWORLD || !collision_rectangle(x + 2, y + 2, x + 8, y + 8, KIND_PLAYER, false))
        return;
    markPizzaSlot(pizzaSlotOfRoom(room));
    instance_create(x, y + 10.0f, new obj_BLACKBLOCK(ownerRoom));
    // While this is set, the player's step returns before it can walk or rest, which would freeze
    // it in mid-stride; the loop below puts it on frame 0 first.
    _GLOBAL_COMPUTING = true;
    for (Entity* e = ownerRoom->head; e; e = e->next)
        if (e->kind == KIND_PLAYER) e->image_index = 0.0f;
    instance_destroy();
}

void obj_pizzaprize::ev_draw() {
    static const int jitter[3] = {0, 1, -1};
    const int frame = static_cast<int>(Randomizer::randomi(3));
    // Each axis picks its own offset of -1, 0 or 1; x and y stay unchanged, so the touch box does
    // not shake.
    const float dx = static_cast<float>(jitter[Randomizer::randomi(3)]);
    const float dy = static_cast<float>(jitter[Randomizer::randomi(3)]);
    draw_sprite(spr_pizzatime, frame, x + dx, y + dy);
}
