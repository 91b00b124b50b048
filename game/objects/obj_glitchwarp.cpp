// obj_glitchwarp: the glitch warp's events.
#include "obj_glitchwarp.h"

#include <cstdio>

#include "AllSprites.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "GlitchSprites.h"
#include "GlitchWarpTable.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SoundIdsHums.h"
#include "SoundIdsWarps.h"

// Sends a touching player on by writing the next room and entry position into game, both looked up
// by the current room in the warp table. It does not change the room itself. Drawing is split by
// room: plain in room 28, almost hidden elsewhere.
obj_glitchwarp::obj_glitchwarp(RoomScene* room) : Entity(room, KIND_GLITCHWARP) {}

void obj_glitchwarp::ev_create() {
    sprite = random_glitch_sprite();
    pickTimer = 2;
    alpha = 1.0f;
    baseX = static_cast<int>(x);
    baseY = static_cast<int>(y);
    // Tested only at creation, so a warp already standing stays if _GLOBAL_ladders is set later.
    if ((room == 33 || room == 44) && _GLOBAL_ladders) instance_destroy();
}

void obj_glitchwarp::ev_step() {
    glitch_flicker(sprite, pickTimer, alpha);
    if (!collision_rectangle(x, y, x + 10, y + 10, KIND_PLAYER, false)) return;
    if (ss_isplaying(_GLOBAL_nommus) == 0) {
        puts("NOMMUS ELEVEN");
        ss_playsound(_GLOBAL_nommus);
    }
    const GlitchWarpRoute* route = glitch_warp_route(room);
    // The sound comes before this test, so a room with no route is still heard but leads nowhere.
    if (!route || !game) return;
    // A negative nextRoomWithScientist4 means the route has no alternative, and nextRoom is used
    // even with the scientist present.
    game->nextRoom = route->nextRoomWithScientist4 >= 0 && instance_exists(KIND_SCIENTIST4)
                         ? route->nextRoomWithScientist4
                         : route->nextRoom;
    game->entryPosition = route->entry;
    if (route->endsWarping) _GLOBAL_WARPING = false;
    if (route->callsVantu) {
        _GLOBAL_VANTU = true;
        ss_stopsound(_GLOBAL_hum3);
    }
}

void obj_glitchwarp::ev_draw() {
    if (room == 28) {
        const int jx = glitch_jitter();
        const int jy = glitch_jitter();
        draw_sprite_ext(sprite, 0, static_cast<float>(baseX + jx), static_cast<float>(baseY + jy),
                        1, 1, 0, 0xFFFFFFFF, alpha);
        return;
    }
    static const int offsetsX[] = {6, 4, 5};
    static const int offsetsY[] = {6, 5, 4};
    // Five of the six entries are 0, so about one draw in six shows the sprite, at 0.3; the
    // flicker's own alpha is not used here.
    static const float glimpses[] = {0, 0, 0, 0, 0, 0.3f};
    const int ox = offsetsX[Randomizer::randomi(3)];
    const int oy = offsetsY[Randomizer::randomi(3)];
    const float a = glimpses[Randomizer::randomi(6)];
    draw_sprite_ext(sprite, 0, static_cast<float>(baseX + ox), static_cast<float>(baseY + oy), 1, 1,
                    0, 0xFFFFFFFF, a);
}
