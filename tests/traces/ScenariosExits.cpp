// The screen-edge crossings (see ScenariosExits.h). A crossing puts the
// player one pixel past the edge where the room opens to it, with the mode
// of travel set as the riding code sets it, and watches the step or two in
// which the cell shows. Which rooms and modes are crossed comes from the
// scenario, not from the table's cells, so a changed cell changes the trace.
//
// Every build of a room prints a line for each of its tiles, so a crossing
// starts, where it can, where the last one left the player: in the room it
// reached, if the player is on its own feet there. Otherwise the room is
// built for it, at entry position 0.
#include "ScenariosExits.h"

#include <cmath>
#include <vector>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "Scenarios.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::exits {

namespace {

using namespace inworld;

constexpr int STEPS_TO_REBUILD = 3;  // a room change or a restart begins by then
constexpr int STEPS_AFTER = 1;       // what the arrival does first

bool clear(obj_player* p, float x, float y) {
    return !p->collision_rectangle(x - 2, y - 4, x + 2, y + 4, TILECLASS_SOLID);
}

bool floorUnder(obj_player* p, float x, float y) {
    return p->collision_rectangle(x - 2, y + 4, x + 2, y + 5, TILECLASS_SOLID) != nullptr;
}

// Of the cells' centres 5, 15, ... below `limit`, the one nearest `from`
// that fits both `here` and `there`, else `here`, else `there`; `from`
// itself when none does.
template <class Here, class There>
float nearestFitting(float from, int limit, Here here, There there) {
    for (int wanted = 0; wanted < 3; ++wanted) {
        float best = from;
        bool found = false;
        for (int centre = 5; centre < limit; centre += 10) {
            const float c = static_cast<float>(centre);
            const bool fits = wanted == 0 ? here(c) && there(c) : wanted == 1 ? here(c) : there(c);
            if (fits && (!found || std::abs(c - from) < std::abs(best - from))) {
                best = c;
                found = true;
            }
        }
        if (found) return best;
    }
    return from;
}

// One pixel past the edge where the room is open to it, as a step's walk,
// climb or fall leaves a player: a side at a standing place in the last
// column, the top where a column is open to it, the bottom through a gap in
// the floor; best where the room is open on the far side too, where a
// restart or a wrap puts the player (an arrival inside the ground is moved
// to the entry-0 marker, or dies, whatever brought it).
void putBeyond(ExitEdge edge, obj_player* p) {
    constexpr float SIDE_IN = 4, TOP_IN = 5, BOTTOM_IN = 475;
    auto standing = [p](float x) {
        return [p, x](float y) { return clear(p, x, y) && floorUnder(p, x, y); };
    };
    auto open = [p](float y) { return [p, y](float x) { return clear(p, x, y); }; };
    switch (edge) {
        case EXIT_RIGHT:
            p->y = nearestFitting(p->y, 480, standing(320 - SIDE_IN), standing(SIDE_IN));
            p->x = 321;
            break;
        case EXIT_LEFT:
            p->y = nearestFitting(p->y, 480, standing(SIDE_IN), standing(320 - SIDE_IN));
            p->x = -1;
            break;
        case EXIT_TOP:
            p->x = nearestFitting(p->x, 320, open(TOP_IN), open(BOTTOM_IN));
            p->y = -1;
            break;
        case EXIT_BOTTOM:
            p->x = nearestFitting(p->x, 320, open(BOTTOM_IN), open(TOP_IN));
            p->y = 481;
            break;
        case EXIT_EDGE_COUNT: break;
    }
}

// The player as a fresh room leaves it: in a room that stays (no change of
// room under way), on its own feet, with no block, boat or hook that would
// carry it back from the edge before its step, and not just dead (a past
// self's burst and waves would fill every step).
bool onItsOwn() {
    if (game->nextRoom != room || __quorlsprogram->isSceneChangePending()) return false;
    const obj_player* p = game->player ? player() : nullptr;
    return p && !p->travel && !p->reel && !p->jump && !firstOfKind(KIND_MAGIC) &&
           !firstOfKind(KIND_INSTANTSHOT) && !firstOfKind(KIND_PASTSELF) &&
           !firstOfKind(KIND_PASTSELFBIT) && !firstOfKind(KIND_GLITCHWAVE);
}

bool cross(harness::Harness& h, ExitEdge edge, int from, const char* mode) {
    if (room != from || !onItsOwn()) {
        // Without the history of the crossings before, a death on arriving
        // rebuilds the room it happened in instead of going back through
        // rooms long left.
        _GLOBAL_ROOMS.clear();
        _GLOBAL_POSITIONS.clear();
        beginRoom(h, from, 0);
        for (int i = 0; i < 8 && !game->player; ++i) h.tick();
        if (!reached(game->player, "room " + std::to_string(from) + " built with its player"))
            return false;
    }
    // Gone once the room is built anew.
    if (freshRoom()) instance_create(0, 0, new Probe(__quorlsroom))->visible = 0;
    putBeyond(edge, player());
    _GLOBAL_MODEOFTRAVEL = mode;
    h.tick();
    for (int i = 0; i < STEPS_TO_REBUILD && !freshRoom(); ++i) h.tick();
    h.tick(STEPS_AFTER);
    return true;
}

}  // namespace

void crossEdge(harness::Harness& h, ExitEdge edge, int firstRoom, int lastRoom) {
    struct Crossing {
        int from;
        const char* mode;
        bool done;
    };
    std::vector<Crossing> todo;
    for (int from = firstRoom; from <= lastRoom; ++from)
        for (const char* mode : exit_edge_table(edge).modes)
            if (mode) todo.push_back({from, mode, false});
    enterWorld(h);
    for (;;) {
        // A crossing from the room the player is in first, else the next in order.
        Crossing* next = nullptr;
        for (Crossing& c : todo)
            if (!c.done && (!next || (c.from == room && next->from != room))) next = &c;
        if (!next) return;  // every crossing made
        if (!cross(h, edge, next->from, next->mode)) return;
        next->done = true;
    }
}

}  // namespace traces::exits
