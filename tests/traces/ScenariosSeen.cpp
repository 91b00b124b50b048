// Scenarios of moves the other scenarios never made (see ScenariosSeen.h).
// Each starts from the program's first tick, as those of Scenarios.cpp do.
#include "ScenariosSeen.h"

#include <cmath>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Scenarios.h"
#include "Telephone.h"
#include "TileKindNumbers.h"
#include "harness/Keys.h"
#include "obj_colorscreen2.h"
#include "obj_ferry.h"
#include "obj_glitchportal.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::seen {

using namespace inworld;

namespace {

constexpr int PARLOUR = 2;         // entry 0 stands on the floor at x 150
constexpr int UNDER_THE_SHELF = 50;  // steps left from entry 0: under the shelf at rows 20-21
constexpr int ESCALATOR_ROOM = 45;
constexpr float ABOVE_THE_ESCALATOR_X = 225, ABOVE_THE_ESCALATOR_Y = 250;  // open air over its top

bool exists(unsigned short kind) { return __quorlsroom && __quorlsroom->instance_exists(kind); }

template <class Done>
bool tickUntil(harness::Harness& h, int steps, Done done) {
    for (int i = 0; i < steps && !done(); ++i) h.tick();
    return done();
}

// Room 2 afresh, the player walked left under the shelf, facing left.
void underTheShelf(harness::Harness& h) {
    enterRoom(h, PARLOUR, 0);
    inworld::hold(h, KEY_LEFT, UNDER_THE_SHELF);
    h.tick(2);
}

bool playerBusy() {
    return !player() || player()->jump || player()->reel || player()->falling || player()->travel;
}

}  // namespace

// Facing left in room 2: the hook climbs to the shelf's underside and the
// reel ends a pixel to the left; with the boat switch a boat is laid under
// the player's cell as the hook flies; the magic block rises in the
// player's own cell.
void toolsFacingLeft(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    underTheShelf(h);
    inworld::tap(h, KEY_A);  // the hook
    reached(exists(KIND_HOOKSHOT), "the hook thrown");
    reached(tickUntil(h, 150, [] { return !playerBusy() && !exists(KIND_HOOKSHOT); }),
            "the hook's reel ended");
    h.tick(6);

    _GLOBAL_ferry = true;
    underTheShelf(h);
    inworld::tap(h, KEY_A);  // a boat and the hook
    _GLOBAL_ferry = false;
    reached(exists(KIND_HOOKSHOT) && exists(KIND_FERRY), "a boat laid and the hook thrown");
    reached(tickUntil(h, 150, [] { return !playerBusy() && !exists(KIND_HOOKSHOT); }),
            "the second reel ended");
    h.tick(6);

    _GLOBAL_magic = true;
    underTheShelf(h);
    inworld::tap(h, KEY_A);  // the magic block
    _GLOBAL_magic = false;
    reached(exists(KIND_MAGIC), "the magic block rising");
    reached(tickUntil(h, 150, [] { return !playerBusy() && !exists(KIND_MAGIC); }),
            "the block's ride ended");
    h.tick(6);
}

// With the escalators on, the player dropped over room 45's column falls
// into it, is carried without a landing's thud, and rides it up; then again
// from a pixel lower, the other parity of the fall. Then rooms 33 and 44,
// whose glitch warps the escalators take away.
void fallIntoAnEscalator(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_ladders = true;
    for (int drop = 0; drop < 2; ++drop) {
        enterRoom(h, ESCALATOR_ROOM, 0);
        player()->x = ABOVE_THE_ESCALATOR_X;
        player()->y = ABOVE_THE_ESCALATOR_Y + drop;
        reached(tickUntil(h, 60, [] { return player()->onEscalator != 0; }),
                "fallen into the escalator");
        h.tick(20);
    }
    // With the escalators on, rooms 33 and 44 lose their glitch warps; 45 keeps its own.
    for (int warpRoom : {33, 44}) {
        enterRoom(h, warpRoom, 0);
        h.tick(4);
        reached(!exists(KIND_GLITCHWARP), "no glitch warp in room " + std::to_string(warpRoom));
    }
    _GLOBAL_ladders = false;
}

// A hook reels the player up in room 2 when a glitch portal appears on it:
// the portal flings the player away and lets go of the hook's pull, so the
// player falls from where it lands.
void portalWhileReeling(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    underTheShelf(h);
    inworld::tap(h, KEY_A);
    if (!reached(tickUntil(h, 80, [] { return player()->reel != 0; }), "reeled up by the hook"))
        return;
    h.tick(2);
    instance_create(player()->x, player()->y, new obj_glitchportal(__quorlsroom));
    h.tick(60);
    reached(player() && !player()->reel, "the hook's pull let go");
}

// A boat made in the air right under the player, who stands in the air
// over room 2's floor: the sinking boat seats the player and carries it down.
void boatFallingUnderThePlayer(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, PARLOUR, 0);
    player()->y -= 60;
    instance_create(player()->x - 5, player()->y - 4, new obj_ferry(__quorlsroom));
    h.tick(80);
    reached(player() && player()->travel, "seated on the sinking boat");
}

// The telephone answered while it shows a ringing frame: it shows its rest
// frame through the call.
void phoneAnsweredMidRing(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, PARLOUR, 0);
    if (!reached(walkToTouch(h, KIND_TELEPHONE), "the telephone touched")) return;
    auto* phone = static_cast<Telephone*>(firstOfKind(KIND_TELEPHONE));
    if (!reached(tickUntil(h, 300,
                           [phone] { return phone->ringing && int(phone->image_index) != 0; }),
                 "a ringing frame"))
        return;
    inworld::tap(h, KEY_A);
    reached(exists(KIND_TELEPHONECALL), "the telephone answered");
    h.tick(40);
}

// The glitch warps no other scenario touches, each room entered afresh and
// its warp touched: where each sends the player, and at which entry.
void glitchWarpsElsewhere(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    for (int from : {44, 26, 21, 42, 6, 8, 45}) {
        enterRoom(h, from, 0);
        Entity* warp = firstOfKind(KIND_GLITCHWARP);
        if (!reached(warp && player(), "a glitch warp in room " + std::to_string(from))) return;
        player()->x = warp->x + 5;
        player()->y = warp->y + 5;
        if (!reached(tickUntil(h, 8, [from] { return room != from; }),
                     "sent on by room " + std::to_string(from) + "'s warp"))
            return;
        playerLanded(h);
        _GLOBAL_WARPING = false;
    }
}

// Scientist 1 watched in room 20 through four of its rest and song phases:
// the phases start from its create, the letters from the step counter, so
// each phase edge meets the letters' beat at another step.
void scientistSingsOn(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, 20, 0);
    h.tick(400);
    reached(room == 20 && exists(KIND_SCIENTIST1), "scientist 1 watched in room 20");
}

// A dimension door in room 14: into the dark world and straight out again,
// then a walk to the right: the player skips only the step after the way out.
void outOfTheDarkWorldAndOn(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, 14, 0);
    _GLOBAL_doors = true;
    inworld::tap(h, KEY_A);  // a door in the player's cell
    tickUntil(h, 60, [] { return !player()->jump && !player()->falling; });
    h.tick(26);              // its unlock
    inworld::tap(h, KEY_A);  // into the dark world
    _GLOBAL_doors = false;
    if (!reached(_GLOBAL_DARKWORLD, "into the dark world")) return;
    h.tick(30);
    inworld::tap(h, KEY_A);  // out again
    if (!reached(!_GLOBAL_DARKWORLD, "out of the dark world")) return;
    h.tick(2);
    inworld::hold(h, KEY_RIGHT, 20);
    h.tick(4);
}

// Room 17 entered at entry 9, and its last flash made there: when the flash
// ends, room 18 is entered at entry 0, whatever entry 17 was entered by.
void lastFlashIntoRoom18(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, 17, 9);
    instance_create(0, 0, new obj_colorscreen2(__quorlsroom));
    reached(tickUntil(h, 300, [] { return room == 18; }), "room 18 after the last flash");
    playerLanded(h);
    h.tick(10);
}

// The ghosts switch on; in room 39 the ghost catches the player, who steers
// it up into the air and then left until it lets go: its fall starts from
// rest.
void ghostLetsGoInTheAir(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_ghosts = true;
    enterRoom(h, 39, 0);
    walkUntil(h, KEY_RIGHT, [] { return player()->ghost != 0; });
    if (!reached(player() && player()->ghost, "the player caught by the ghost")) return;
    inworld::hold(h, KEY_UP, 30);
    h.pressKey(KEY_LEFT);  // past 80 pixels from home: it lets go
    for (int i = 0; i < 150 && player() && player()->ghost; ++i) h.tick();
    h.releaseKey(KEY_LEFT);
    reached(player() && !player()->ghost, "the ghost let go");
    h.tick(40);
}

// The kill key pressed in room 2 after a walk to the left: the player's
// facing is kept for its past selves. In the haunted room 75 the next kill
// key shows the past self mirrored for its frame, and in room 74 the upload
// of the player, who walks left into the atlas, is drawn
// mirrored too.
void mirroredSelves(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, PARLOUR, 0);
    inworld::hold(h, KEY_LEFT, 10);
    inworld::tap(h, KEY_K);
    reached(exists(KIND_PASTSELF) || exists(KIND_PASTSELFBIT), "a past self by the kill key");
    playerLanded(h);
    enterRoom(h, 75, 0);
    _GLOBAL_GHOSTTIMER = 30;  // haunted, as the console's travel there leaves it
    inworld::tap(h, KEY_K);
    reached(exists(KIND_PASTSELF) || exists(KIND_PASTSELFBIT), "a past self in room 75");
    h.tick(10);
    _GLOBAL_waterfalls = true;
    enterRoom(h, 74, 9);  // right of the atlas
    h.pressKey(KEY_LEFT);
    const bool uploaded = tickUntil(h, 200, [] { return exists(KIND_UPLOADSELF); });
    h.releaseKey(KEY_LEFT);
    reached(uploaded, "the player uploaded by the atlas");
    h.tick(8);
}

// The noise blocks' hum on, room 18 entered: the PIZZA sign lowers the hum
// 9 a step, on through a console's steps; the console's DEBUG GO takes the
// player into room 17 with the hum 9 times the sign's 61 steps below its
// start, and room 17 swells it again, 10 a step, up to its cap. Only from
// a count 1 more than a multiple of 10 does the last swell end between the
// cap and one above it (at 9750.98).
void humSwellsFromRoom18sFade(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, 73, 0);  // a wall of noise blocks
    Entity* block = firstOfKind(KIND_NOISEBLOCK);
    if (!reached(block && player(), "room 73's noise blocks")) return;
    player()->x = block->x + 5;
    player()->y = block->y + 5;
    h.tick(30);
    enterRoom(h, 18, 0);
    if (!reached(openConsole(h), "a console opened in room 18")) return;
    typeLine(h, "debug go pizzawall");
    waitForRoom(h, 17, 200);
    reached(playerLanded(h) && room == 17, "room 17 by DEBUG GO");
    h.tick(250);
}

// The ghosts on, the ghost-loop rooms entered with the pull on, as the console's travel
// there leaves it, twice round: each ghost flies into the computer and
// bursts, at a pitch drawn again for each burst.
void ghostBurstsInEveryLoopRoom(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_ghosts = true;
    for (int round = 0; round < 2; ++round) {
        for (int loopRoom : {75, 76, 77}) {
            enterRoom(h, loopRoom, 0);
            _GLOBAL_GHOSTTERMINAL = true;
            _GLOBAL_GHOSTTIMER = 30;  // haunted: the groan plays at the last burst's pitch
            reached(tickUntil(h, 200, [] { return !exists(KIND_GHOST); }),
                    "room " + std::to_string(loopRoom) + "'s ghosts burst");
            h.tick(10);
        }
    }
    _GLOBAL_GHOSTTERMINAL = false;
    _GLOBAL_ghosts = false;
}

// The ghosts switch on; in room 76 the player stands at the left edge of
// the block under the high ghost's patrol and, as the ghost passes over it,
// rides a magic block up into its reach from the open cell beside it. The
// hold takes the player off the ride: steered up and to the right until
// the ghost lets go, just before the block's life ends, the player falls
// at once.
void ghostCatchesAMagicRider(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_ghosts = true;
    enterRoom(h, 76, 0);
    player()->x = 108;  // on the edge of the block of column 11, row 28, in column 10
    player()->y = 255;
    playerLanded(h);
    Entity* high = nullptr;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_GHOST && e->y < 300) high = e;
    if (!reached(high, "room 76's high ghost")) return;
    if (!reached(tickUntil(h, 400, [high] { return std::fabs(high->x - player()->x) < 1; }),
                 "the ghost over the player"))
        return;
    _GLOBAL_magic = true;
    inworld::tap(h, KEY_A);
    _GLOBAL_magic = false;
    if (!reached(tickUntil(h, 30, [] { return player()->ghost != 0; }),
                 "the rider caught by the ghost"))
        return;
    h.pressKey(KEY_RIGHT);
    h.pressKey(KEY_UP);
    reached(tickUntil(h, 80, [] { return player()->ghost == 0; }), "the ghost let go");
    h.releaseKey(KEY_UP);
    h.releaseKey(KEY_RIGHT);
    h.tick(40);
    _GLOBAL_ghosts = false;
}

}  // namespace traces::seen
