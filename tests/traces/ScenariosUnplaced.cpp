// Scenarios of the kinds no room places (see ScenariosUnplaced.h). Each
// starts from the program's first tick, as those of Scenarios.cpp do, and
// makes its objects with the room's own instance_create.
#include "ScenariosUnplaced.h"

#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Scenarios.h"
#include "StoryTexts.h"
#include "harness/Keys.h"
#include "obj_VANTUBLACKBLOCK.h"
#include "obj_laserR.h"
#include "obj_player.h"
#include "obj_sciencespeech.h"
#include "scQuorlsRoom.h"
#include "world/PlayerSteps.h"

namespace traces::unplaced {

using namespace inworld;

namespace {

// The mountain: a waterfall (water while the switch is on) in column 20,
// x 200 to 209, from y 80 to 359; open air above it; the entry on the floor
// at the left.
constexpr int LASER_ROOM = 22;
constexpr int QUIET_ROOM = 2;
constexpr int SPEECH_ROOM = 3;  // not room 2, so that a speech's end moves the game

Entity* make(Entity* e, float x, float y) { return instance_create(x, y, e); }

}  // namespace

// Right-facing emitters in room 22 with its waterfalls on: one high in open
// air, whose bits fly right their whole 30 steps; one whose bits die in the
// waterfall; one with the fall just to its right, which stays silent. Then
// one on the floor at the screen's left edge, whose first bit reaches the
// player and kills it (the room starts again).
void lasersRight(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    _GLOBAL_waterfalls = true;
    enterRoom(h, LASER_ROOM, 0);
    h.tick(8);  // past the player's spawn grace
    make(new obj_laserR(__quorlsroom), 0, 40);
    make(new obj_laserR(__quorlsroom), 150, 300);
    make(new obj_laserR(__quorlsroom), 192, 250);
    h.tick(45);
    make(new obj_laserR(__quorlsroom), 0, 438);
    for (int i = 0; i < 30 && firstOfKind(KIND_LASERR); ++i) h.tick();
    reached(!firstOfKind(KIND_LASERR), "the last emitter gone with the player's death");
    reached(playerLanded(h) && room == LASER_ROOM, "room 22 begun again");
    h.tick(10);
}

namespace {

// Black blocks, made visible (nothing in the world does) so that their
// states show: one left as created, which waits for ever, and a row whose
// start countdowns are set from -3 to 40: the one at -3 waits too, the
// others flicker, each from its own step, and turn into black squares five
// steps later. One more is left invisible, as a room would have it, and
// shows nothing.
void blackBlocks(harness::Harness& h) {
    make(new obj_VANTUBLACKBLOCK(__quorlsroom), 150, 60);
    static const int starts[] = {-5, -3, -2, -1, 0, 1, 2, 3, 6, 10, 16, 24, 32, 40};
    float x = 10;
    for (int start : starts) {
        auto* block =
            static_cast<obj_VANTUBLACKBLOCK*>(make(new obj_VANTUBLACKBLOCK(__quorlsroom), x, 100));
        block->visible = 1;
        if (start != -5) block->startCountdown = start;
        x += 20;
    }
    h.tick(60);
}

// Speeches of kind 75: a bare one, as a room file would place it, which
// leaves at once and says, saves and changes nothing; then one given three
// lines, which types them with its voices (ACTION does nothing in its first
// steps, then hurries the second line), mutes them at each "=", and at its
// end frees the player, moves the story counter on from 2 to 3, saves and
// sends the game back to room 2.
void speeches(harness::Harness& h) {
    _GLOBAL_PIZZASLEFT = 2;
    make(new obj_sciencespeech(__quorlsroom), 160, 400);
    h.tick(4);
    auto* speech = new obj_sciencespeech(__quorlsroom);
    speech->speech_add(speech_line("hello there="));
    speech->speech_add(speech_line("no quiet for this one"));
    speech->speech_add(speech_line("bye="));
    _GLOBAL_COMPUTING = true;  // as a scientist's talk holds the player
    make(speech, 160, 400);
    h.tick(4);
    inworld::tap(h, KEY_A);  // in its fifth step, too soon: no skip
    h.tick(44);              // the first line (38 steps), and the second begun
    inworld::tap(h, KEY_A);  // hurries the second
    for (int i = 0; i < 200 && firstOfKind(KIND_SCIENCESPEECH); ++i) h.tick();
    reached(!firstOfKind(KIND_SCIENCESPEECH), "the speech ended");
    waitForRoom(h, QUIET_ROOM, 4);
    reached(playerLanded(h) && room == QUIET_ROOM, "back in room 2 after the speech");
    h.tick(4);
}

}  // namespace

// In room 3, the black blocks, then the speeches over them.
void blocksAndSpeeches(harness::Harness& h) {
    enterWorld(h);
    inworld::clearWorldState();
    enterRoom(h, SPEECH_ROOM, 0);
    blackBlocks(h);
    speeches(h);
}

}  // namespace traces::unplaced
