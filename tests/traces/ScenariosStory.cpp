// The scenarios of the story and the world (see ScenariosStory.h). Each
// starts from the program's first tick, as those of Scenarios.cpp do.
#include "ScenariosStory.h"

#include <string>

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "Scenarios.h"
#include "harness/Keys.h"
#include "obj_player.h"
#include "obj_telephonecall.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::story {

using namespace inworld;

namespace {

bool roomHolds(unsigned short kind) { return firstOfKind(kind) != nullptr; }

}  // namespace

// ------------------------------------------------------------ scenarios

// Room 2 before the first speech: the telephone rings (its letters, its
// voice), is answered, and the call types its five lines, hurried by a held
// key from its third line; then the telephone rests its 90 steps and
// rings again.
void telephoneCall(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 2, 0);
    h.tick(130);  // a silent phase and most of a ringing one
    if (!reached(walkToTouch(h, KIND_TELEPHONE), "the telephone touched")) return;
    inworld::tap(h, KEY_A);
    reached(roomHolds(KIND_TELEPHONECALL), "the telephone answered");
    bool holding = false;
    for (int i = 0; i < 700 && (i < 4 || roomHolds(KIND_TELEPHONECALL)); ++i) {
        if (!holding && i == 150) {
            h.pressKey(KEY_SPACE);
            holding = true;
        }
        h.tick();
    }
    if (holding) h.releaseKey(KEY_SPACE);
    reached(!roomHolds(KIND_TELEPHONECALL), "the call ended");
    h.tick(150);  // the rest of 90 steps, and the ring that follows
}

// The ghosts switch set at a console; in room 39 the ghost patrols, catches
// the walking player and is steered away until it lets go and drifts home;
// then in the haunted rooms the ghosts fly to the computers and vanish
// into blasts.
void ghosts(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 2, 0);
    if (!reached(openConsole(h), "a console opened")) return;
    typeLine(h, "set ghosts t");
    closeConsole(h);
    reached(_GLOBAL_ghosts, "the ghosts switched on by SET");
    enterRoom(h, 39, 0);
    h.tick(90);
    walkUntil(h, KEY_RIGHT, [] { return player()->ghost != 0; });
    if (!reached(player() && player()->ghost != 0, "the player caught by the ghost")) return;
    h.tick(10);
    inworld::hold(h, KEY_RIGHT, 110);  // past 80 pixels from home: it lets go
    h.tick(60);
    // Leaving an ordinary room clears the ghosts' pull to the computers, so
    // the pull shows on a travel from one haunted room to the next: the
    // ghost of the first seeks its computer while the console closes.
    const struct {
        const char* word;
        int room;
    } hauntedRooms[] = {{"hazbrulqeltodwamsy", 75}, {"gorvabelyq", 76}};
    for (const auto& haunted : hauntedRooms) {
        if (!reached(openConsole(h), "a console opened")) return;
        typeLine(h, std::string("travel ") + haunted.word);
        waitForRoom(h, haunted.room, 60);
        if (!reached(playerLanded(h) && room == haunted.room,
                     "room " + std::to_string(haunted.room) + " by TRAVEL"))
            return;
    }
    h.tick(90);
    reached(!roomHolds(KIND_GHOST), "room 76's ghosts gone into blasts");
}

std::string singersHeard() {
    return "[numbers]\r\n" + progressLine(0, MARKER_SCIENTIST1) +
           progressLine(1, MARKER_SCIENTIST2) + progressLine(2, MARKER_SCIENTIST3) +
           progressLine(STORY_SLOT, 4);
}

// With three scientists heard and the story counter at 4, each singer's
// room watched through its first singing phases: FEED ME (two voiced "F"s
// a visit), U KNOW WUT I LUV, PIZZA.
void singers(harness::Harness& h) {
    enterWorld(h);
    const struct {
        int room;
        int steps;
    } visits[] = {{20, 290}, {24, 190}, {43, 230}};
    for (const auto& visit : visits) {
        enterRoom(h, visit.room, 0);
        h.tick(visit.steps);
        reached(room == visit.room, "room " + std::to_string(visit.room) + " watched");
    }
}

std::string everyPizzaFound() { return "[numbers]\r\n" + everyPizzaLines(); }

// Every pizza found: the pizza map's boat marker stays; at the world's end
// the shiny boat carries the player into the PIZZA sign.
void shinyBoatToTheEnd(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 74, 0);
    h.tick(10);
    enterRoom(h, 18, 0);
    for (int i = 0; i < 450 && !roomHolds(KIND_PIZZAEND); ++i) h.tick();
    reached(roomHolds(KIND_PIZZAEND), "the PIZZA sign reached");
    h.tick(40);
}

// The arrival from below by hookshot, as the top edge's exit leaves it, in
// the shaft of room 5's floor: the instant shot climbs the open column in
// one step, laying its links, and pulls the player up; the links vanish as
// the player meets them, and the player rises out across the top edge into
// room 6, where the next instant shot takes it on.
void instantShot(harness::Harness& h) {
    constexpr int SHAFT_X = 285;
    enterWorld(h);
    _GLOBAL_x = SHAFT_X;
    _GLOBAL_UP = true;
    _GLOBAL_DOWN = false;
    _GLOBAL_MODEOFTRAVEL = "HOOKSHOT";
    inworld::changeRoom(h, 5, 6);
    for (int i = 0; i < 200 && room == 5; ++i) h.tick();
    reached(room == 6, "room 6 reached by the instant shots");
    h.tick(10);
}

// Every pizza found: the player leaves room 17 across its right edge in the
// air and arrives in room 18 away from the shiny boat, which seats it at
// once and drifts on with it.
void shinyBoatTakesTheArrival(harness::Harness& h) {
    enterWorld(h);
    enterRoom(h, 17, 9);
    _GLOBAL_MODEOFTRAVEL = "WALKING";
    player()->x = 321;  // just past the right edge, over the water
    player()->y = 300;
    waitForRoom(h, 18, 8);
    if (!reached(room == 18, "room 18 entered across room 17's right edge")) return;
    h.tick(30);
    reached(player() && player()->travel != 0, "seated on the shiny boat");
}

// Room 2's telephone answered, and a key first pressed in the step in which
// the call has typed its first line but the line's last letter: the line
// jumps to its end, the letter unvoiced.
void callHurriedAtItsLastLetter(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    if (!reached(walkToTouch(h, KIND_TELEPHONE), "the telephone touched")) return;
    inworld::tap(h, KEY_A);
    auto* call = static_cast<obj_telephonecall*>(firstOfKind(KIND_TELEPHONECALL));
    if (!reached(call, "the telephone answered")) return;
    const float lastLetter = float(call->currentLine.size()) - 8;
    for (int i = 0; i < 200 && call->typed < lastLetter; ++i) h.tick();
    if (!reached(call->typed >= lastLetter, "the first line typed but its last letter")) return;
    inworld::press(h, KEY_SPACE);
    h.tick(20);
}

}  // namespace traces::story
