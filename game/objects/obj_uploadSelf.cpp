// obj_uploadSelf: the upload's animation, its bits and the burst.
#include "obj_uploadSelf.h"

#include <cstdio>
#include <vector>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsDarkWorld.h"
#include "SoundIdsGhosts.h"
#include "obj_VANTUatlas.h"
#include "obj_uploadSelfBit.h"
#include "obj_uploadingBit.h"

namespace {

// Carries the upload from its first frame to the burst. Creation shakes the room and arms the
// atlases, even steps give off rising bits, and each end step compares the animation with the
// frame remembered in lastFrame. Once the animation has started over, burst runs for each atlas,
// the sounds play and the object destroys itself.
constexpr int BURST_BITS = 256;
constexpr int BURST_LIFE = 120;
// What the burst keeps: the player, the atlas and the pizza map.
constexpr unsigned short KEPT_BY_BURST[] = {KIND_PLAYER,     KIND_VANTUATLAS, KIND_PIZZAMARKER,
                                            KIND_BOATMARKER, KIND_MARKERGRID, KIND_HOUSEGRID};

// p = randomi(32), q = randomi(32), then p or -q.
float burstOffset() {
    // Both numbers are drawn before the sign is picked, so every call uses up the same three
    // draws; 5 and 9 give either 5 or -9.
    const int p = static_cast<int>(randomi(32));
    const int q = static_cast<int>(randomi(32));
    return static_cast<float>(Randomizer::randomi(2) == 0 ? p : -q);
}

}  // namespace

obj_uploadSelf::obj_uploadSelf(RoomScene* room) : Entity(room, KIND_UPLOADSELF) {}

void obj_uploadSelf::ev_create() {
    image_index = 0.0f;
    lastFrame = 0;
    ownerRoom->screenShake(2, 35);
    for (Entity* e = ownerRoom->head; e; e = e->next)
        if (e->kind == KIND_VANTUATLAS) static_cast<obj_VANTUatlas*>(e)->armed = 1;
    image_speed = 1.0f;
}

void obj_uploadSelf::ev_step() {
    if (_GLOBAL_steps % 2 != 0) return;
    static const int offsets[7] = {3, 2, 1, 0, -1, -2, -3};
    const float d = static_cast<float>(offsets[Randomizer::randomi(7)]);
    instance_create(x + d, y, new obj_uploadingBit(ownerRoom));
}

void obj_uploadSelf::ev_endstep() {
    const int frame = static_cast<int>(image_index);
    // An index below the remembered frame means the animation has wrapped: with lastFrame 63, an
    // index of 0.5 starts the burst, while moving from 12.0 to 12.5 does not.
    if (image_index < lastFrame) {
        // The burst puts the list aside and brings parts of it back, which
        // relinks the atlas: walk a copy.
        std::vector<Entity*> atlases;
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == KIND_VANTUATLAS) atlases.push_back(e);
        for (Entity* atlas : atlases) burst(atlas);
        ss_playsound(_GLOBAL_klshk);
        ss_playsound(_GLOBAL_kowkvvw);
        ss_playsound(_GLOBAL_yum);
        // Does not leave the method, so the log line and the lastFrame update below still run.
        instance_destroy();
    }
    printf("image index = %i | prev = %i\n", frame, lastFrame);
    lastFrame = frame;
}

void obj_uploadSelf::burst(Entity* atlas) {
    // The sweep comes before this atlas's bits are made, so it does not put them aside.
    instance_deactivate_all(true);
    for (unsigned short kept : KEPT_BY_BURST) instance_activate_object(kept);
    for (int i = 0; i < BURST_BITS; ++i) {
        const float a = burstOffset();
        const float b = burstOffset();
        auto* bit = static_cast<obj_uploadSelfBit*>(
            instance_create(atlas->x + a, atlas->y + b, new obj_uploadSelfBit(ownerRoom)));
        // Set after instance_create, to replace the direction 0 and life 240 that the bit's
        // ev_create assigns.
        bit->direction = static_cast<float>(randomi(360));
        bit->life = BURST_LIFE;
    }
    static_cast<obj_VANTUatlas*>(atlas)->shown = 0;
}

void obj_uploadSelf::ev_draw() {
    draw_sprite_ext(spr_upload, static_cast<int>(image_index), x, y, _GLOBAL_RIGHT ? 1.0f : -1.0f,
                    1.0f, 0.0f, 0xFFFFFFFFu, 1.0f);
}
