// obj_ferry: the boat's events and the speed and fanfare table of the sea
// route. Depends on Entity, obj_player, the tools it launches, the sound
// bank, the random generator and the sprites.
#include "obj_ferry.h"

#include <cmath>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Sprite.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsFanfare.h"
#include "SoundIdsHookLaunch.h"
#include "obj_hookshot.h"
#include "obj_magic.h"
#include "obj_mine.h"
#include "obj_player.h"

namespace {

struct RouteRow {
    int room;
    BoatRoute route;
};

// The fanfare rises from room to room along the sea route.
constexpr RouteRow SEA_ROUTE[] = {
    // clang-format off
    {9, {3, {1.2, 1.4, 1.6}, true}},  {10, {4, {1.4, 1.6, 1.8}, true}}, {12, {5, {1.6, 1.8, 2.0}, true}},
    {15, {5, {1.8, 2.0, 2.2}, true}}, {16, {6, {2.0, 2.2, 2.4}, true}}, {17, {6, {2.2, 2.4, 2.6}, true}},
    {18, {0, {0, 0, 0}, false}},
    // clang-format on
};
constexpr BoatRoute ANY_OTHER_ROOM = {2, {1.0, 1.2, 1.4}, true};

constexpr int WRAP_ROOM = 42;
constexpr int DRIFT_ROOM = 18;

}  // namespace

const BoatRoute& boat_route(int r) {
    for (const RouteRow& row : SEA_ROUTE)
        if (row.room == r) return row.route;
    return ANY_OTHER_ROOM;
}

obj_ferry::obj_ferry(RoomScene* room) : obj_ferry(room, KIND_FERRY) {}

obj_ferry::obj_ferry(RoomScene* room, unsigned short boatKind) : Entity(room, boatKind) {}

void obj_ferry::ev_create() {
    moving = 0;
    occupied = 0;
}

void obj_ferry::ev_step() { sail(false); }

obj_player* obj_ferry::rider() {
    return static_cast<obj_player*>(
        collision_rectangle(x + 1, y + 7, x + 9, y + 9, KIND_PLAYER, false));
}

void obj_ferry::seat(obj_player* p) {
    p->x = x + 5;
    p->y = y + 4;
    p->travel = 1;
}

void obj_ferry::board(obj_player* p) {
    if (!p->travel) {
        moving = 1;
        occupied = 1;
    } else if (!occupied) {
        return;  // the player rides something else
    }
    moving = 1;
    seat(p);
}

void obj_ferry::launchTools(obj_player* p) {
    if (_GLOBAL_magic) {
        // The block rises from the next cell to the right and lifts the rider.
        const int cx = cell_origin(x), cy = cell_origin(y);
        instance_create(cx + 10.0f, static_cast<float>(cy), new obj_magic(ownerRoom));
        p->x = cx + 15.0f;
        p->y = static_cast<float>(cy);
    } else {
        auto* hook = static_cast<obj_hookshot*>(
            instance_create(cell_origin(p->x) + 5.0f, p->y - 4, new obj_hookshot(ownerRoom)));
        hook->soundOn = 1;
        ss_playsound(_GLOBAL_rope2);
        p->x = cell_origin(p->x) + 5.0f;
        x = static_cast<float>(cell_origin(p->x));
    }
    if (_GLOBAL_bombs) instance_create(cell_origin(p->x) + 5.0f, p->y + 3, new obj_mine(ownerRoom));
}

void obj_ferry::sail(bool shiny) {
    const bool afloat = collision_rectangle(x + 1, y + 7, x + 9, y + 10, TILECLASS_SOLID) ||
                        collision_rectangle(x + 1, y + 7, x + 9, y + 10, TILECLASS_WATER);
    if (!afloat) {
        if (shiny && room == DRIFT_ROOM) return;  // the shiny boat does not sink there
        y += 1;
        obj_player* p = rider();
        if (occupied) {
            if (p) seat(p);
            return;
        }
        if (!p || shiny) return;  // a sinking shiny boat takes no new rider
        board(p);
        return;
    }

    const BoatRoute& route = boat_route(room);
    if (moving) {
        const bool wallAhead =
            collision_rectangle(x + 1, y + 7, x + 12, y + 9, TILECLASS_SOLID) != nullptr;
        if (wallAhead && !(shiny && room == DRIFT_ROOM)) {
            moving = 0;
        } else {
            x += route.pixelsPerStep;
            if (room == WRAP_ROOM && x > 320) {
                x = 0;
                for (Entity* e = ownerRoom->head; e; e = e->next)
                    if (e->kind == KIND_PLAYER) seat(static_cast<obj_player*>(e));
            }
            if (route.fanfare && ss_isplaying(_GLOBAL_fanfare) == 0) {
                // The pitch is the floor of the product: floor(1.2) x the base would lose the
                // steps.
                const double factor = route.pitches[randomi(3)];
                ss_setfreq(_GLOBAL_fanfare, std::floor(factor * _GLOBAL_fanfareFreq));
                ss_playsound(_GLOBAL_fanfare);
            }
        }
    }

    obj_player* p = rider();
    if (!p) return;
    if (p->jump && room != DRIFT_ROOM) {
        if (!occupied) return;
        moving = 0;
        seat(p);
        if (!instance_exists(KIND_HOOKSHOT) && !instance_exists(KIND_MAGIC)) launchTools(p);
        return;
    }
    if (_GLOBAL_WARPING) {
        if (room != DRIFT_ROOM) moving = 0;
        return;
    }
    board(p);
}

void obj_ferry::ev_draw() { draw_sprite(sprite, static_cast<int>(image_index), x, y); }
