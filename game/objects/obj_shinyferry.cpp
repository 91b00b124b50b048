// obj_shinyferry: the shiny boat's events. Depends on obj_ferry, the pizza
// slots and their markers, the sound bank and the random generator.
#include "obj_shinyferry.h"

#include <cmath>

#include "GameGlobals.h"
#include "Markers.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsFanfare.h"
#include "obj_player.h"

namespace {

constexpr int DRIFT_ROOM = 18;
constexpr float DRIFT_PER_STEP = 0.25f;
constexpr double DRIFT_PITCHES[] = {0.2, 0.4, 0.6};

}  // namespace

bool every_pizza_found() {
    // The pizza slots follow the four scientists and the story counter.
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n)
        if (*PROGRESS_SLOTS[4 + n] != pizzaMarker(n)) return false;
    return true;
}

obj_shinyferry::obj_shinyferry(RoomScene* room) : obj_ferry(room, KIND_SHINYFERRY) {}

void obj_shinyferry::ev_create() {
    obj_ferry::ev_create();
    if (!every_pizza_found()) instance_destroy();
}

void obj_shinyferry::ev_step() {
    if (room == DRIFT_ROOM) {
        moving = 1;
        if (!instance_exists(KIND_PIZZAEND)) {
            x += DRIFT_PER_STEP;
            const double factor = DRIFT_PITCHES[randomi(3)];
            ss_setfreq(_GLOBAL_fanfare, std::floor(factor * _GLOBAL_fanfareFreq));
            if (ss_isplaying(_GLOBAL_fanfare) == 0) ss_playsound(_GLOBAL_fanfare);
        }
        for (Entity* e = ownerRoom->head; e; e = e->next)
            if (e->kind == KIND_PLAYER) seat(static_cast<obj_player*>(e));
    }
    sail(true);
}
