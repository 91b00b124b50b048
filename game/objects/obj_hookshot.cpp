// obj_hookshot: the climbing hook's events. Depends on Entity, the room's
// entity list, obj_ropelength, obj_player, the sound bank and spr_hook.
#include "obj_hookshot.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "RoomScene.h"
#include "SoundIdsRope.h"
#include "obj_player.h"
#include "obj_ropelength.h"

namespace {}  // namespace

// Climbs until its probe meets a solid tile, then flags every player to reel in until one touches
// the hook. Until it attaches, ev_step lays rope links while ev_endstep runs down its life. Both
// endings remove the rope links, and expiry also clears the players' flags and the travel mode.
obj_hookshot::obj_hookshot(RoomScene* room) : Entity(room, KIND_HOOKSHOT) {}

void obj_hookshot::ev_create() {
    attached = 0;
    linkTimer = 3;
    life = 60;
    // Read before anything changes the pitch during the climb; both attaching and expiring write
    // it back.
    savedPitch = static_cast<int>(ss_getfreq(_GLOBAL_rope3));
    soundOn = 0;
    _GLOBAL_MODEOFTRAVEL = "HOOKSHOT";
}

void obj_hookshot::ev_step() {
    if (collision_rectangle(x - 1, y - 4, x, y, TILECLASS_SOLID)) {
        // The sound and the pitch reset happen once, while the reel loop below repeats in each
        // step that the probe still meets the tile.
        if (!attached) {
            if (soundOn) ss_playsound(_GLOBAL_rope1);
            ss_setfreq(_GLOBAL_rope3, savedPitch);
            attached = 1;
        }
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == KIND_PLAYER) static_cast<obj_player*>(e)->reel = 1;
    } else {
        y -= 4;
    }
    if (attached) {
        if (collision_rectangle(x - 3, y - 1, x + 2, y + 8, KIND_PLAYER, false)) {
            instance_destroy();
            for (Entity* e = ownerRoom->head; e; e = e->next)
                if (e->kind == KIND_ROPELENGTH) e->instance_destroy();
        }
    } else {
        if (linkTimer > 0) --linkTimer;
        // From 3 the timer reaches 0 in the third step, after a climb of 12 pixels, so links lie
        // 12 pixels apart.
        if (linkTimer == 0 && life > 0) {
            linkTimer = 3;
            instance_create(x, y + 3, new obj_ropelength(ownerRoom));
        }
    }
}

void obj_hookshot::ev_endstep() {
    if (attached) return;
    if (life > 0) --life;
    if (life != 0) return;
    // The walk reads e->next after instance_destroy, so a destroyed link must stay in memory until
    // the loop has moved on.
    for (Entity* e = ownerRoom->head; e; e = e->next) {
        if (e->kind == KIND_ROPELENGTH) e->instance_destroy();
        if (e->kind == KIND_PLAYER) {
            auto* player = static_cast<obj_player*>(e);
            player->jump = 0;
            player->reel = 0;
        }
    }
    _GLOBAL_MODEOFTRAVEL = "WALKING";
    instance_destroy();
    ss_setfreq(_GLOBAL_rope3, savedPitch);
}

void obj_hookshot::ev_draw() { drawSpriteHere(spr_hook); }
