// obj_uploadSelfBit: the upload bit's life, trail, flight and the reveal of
// the whole map.
#include "obj_uploadSelfBit.h"

#include <cstdio>

#include "AllSprites.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "PizzaMap.h"
#include "RoomScene.h"
#include "UploadBits.h"

namespace {

constexpr int BITS_LEFT_FOR_THE_WHOLE_MAP = 4;

// The markers, the boat marker and the marker grid; never the house grid.
void revealTheMap(RoomScene* room) {
    for (Entity* e = room->head; e; e = e->next) {
        if (e->kind == KIND_PIZZAMARKER || e->kind == KIND_BOATMARKER)
            static_cast<PizzaMapMarker*>(e)->reveal();
        if (e->kind == KIND_MARKERGRID) static_cast<PizzaMapGrid*>(e)->reveal();
    }
}

}  // namespace

int obj_uploadSelfBit::glitchWavesMade = 0;

obj_uploadSelfBit::obj_uploadSelfBit(RoomScene* room) : Entity(room, KIND_UPLOADSELFBIT) {}

void obj_uploadSelfBit::ev_create() {
    direction = 0.0f;
    speed = 12.0f;
    life = 240;
}

void obj_uploadSelfBit::ev_step() {
    if (uploadbits::spent(life, x, y)) {
        instance_destroy();
        if (ownerRoom->instance_number(KIND_UPLOADSELFBIT) <= BITS_LEFT_FOR_THE_WHOLE_MAP)
            revealTheMap(ownerRoom);
    }
    if (!uploadbits::glitchWaveHere(this)) {
        printf("MAKE GLITCH %i\n", ++glitchWavesMade);
        uploadbits::makeGlitchWave(this);
    }
    uploadbits::fly(this, direction, speed);
}

void obj_uploadSelfBit::ev_draw() {
    draw_sprite(spr_laserparticle, static_cast<int>(image_index), x, y);
}
