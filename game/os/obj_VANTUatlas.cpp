// obj_VANTUatlas: the dark figure's events.
#include "obj_VANTUatlas.h"

#include "AllSprites.h"
#include "AtlasBit.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "Randomizer.h"
#include "RoomScene.h"

namespace {

// Up to 31 pixels either way: p or -q of two fresh draws.
float spread() {
    const unsigned p = randomi(32), q = randomi(32);
    return Randomizer::randomi(2) == 0 ? static_cast<float>(p) : -static_cast<float>(q);
}

int tremble() {
    static const int offsets[] = {-1, 0, 1};
    return offsets[Randomizer::randomi(3)];
}

}  // namespace

obj_VANTUatlas::obj_VANTUatlas(RoomScene* room) : Entity(room, KIND_VANTUATLAS) {}

void obj_VANTUatlas::ev_create() {
    shown = 1;
    armed = 0;
    if (!_GLOBAL_waterfalls) instance_destroy();
}

void obj_VANTUatlas::ev_step() {
    if (!armed || !shown || _GLOBAL_steps % 2 != 0) return;
    for (int i = 0; i < 4; ++i) {
        const float dx = spread();
        const float dy = spread();
        // An uploading bit (kind 89), made by its kind: its class is the
        // upload's, a layer above.
        Entity* made = ownerRoom->makeObjectOfKind(KIND_UPLOADINGBIT);
        auto* bit = static_cast<AtlasBit*>(instance_create(x + dx, y + dy, made));
        bit->direction = static_cast<float>(randomi(360));
    }
}

void obj_VANTUatlas::ev_draw() {
    if (armed) {
        draw_rectangle_color(0, 0, 320, 480, 0xFF000000u);
        if (shown) {
            const int frame = static_cast<int>(Randomizer::randomi(3));
            const int ox = tremble();
            const int oy = tremble();
            draw_sprite(spr_DARKVANTU, frame, x + ox, y + oy);
        }
    } else if (shown) {
        draw_sprite(spr_DARKVANTU, static_cast<int>(Randomizer::randomi(3)), x, y);
    }
}
