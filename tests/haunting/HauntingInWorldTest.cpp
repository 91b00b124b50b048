// Computers and ghosts inside the real program, stepped frame by frame with
// scripted keys: a computer's console and its discovery marker, the story's
// end burst, the ghost bits after a close; a ghost's catch, its hold and
// release, the haunting sounds, and the ghosts drawn to the computers in the
// ghost-loop rooms. One program per process: the tests share one harness and
// run in order, each entering the room it needs as the launcher's INIT does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "RoomNavigation.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsGhostRelease.h"
#include "SoundIdsGhosts.h"
#include "TerminalTable.h"
#include "TileKindNumbers.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/ProgressFile.h"
#include "harness/SoundCalls.h"
#include "obj_computer.h"
#include "obj_ghost.h"
#include "obj_ghostBlast.h"
#include "obj_glitchwarp.h"
#include "obj_magic.h"
#include "obj_player.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

using inworld::KIND_PROBE;
using inworld::Probe;

// Records, after every object's step, whether the room is shaking: the
// render of the same frame counts a one-step shake out again.
class ShakeWatch : public Entity {
public:
    explicit ShakeWatch(RoomScene* room) : Entity(room) { kind = KIND_PROBE + 1; }
    void ev_endstep() override { shaking = ownerRoom->screenShaking(); }
    static bool shaking;
};
bool ShakeWatch::shaking = false;

class HauntingInWorld : public inworld::GameSuite {
protected:
    static void SetUpTestSuite() { startGame(withoutFrames()); }
    void SetUp() override {
        for (const WorldSwitch& sw : WORLD_SWITCHES) *sw.on = false;
        _GLOBAL_ghosts = true;
        _GLOBAL_COMPUTING = false;
        _GLOBAL_GHOSTTIMER = 0;
        _GLOBAL_GHOSTTERMINAL = false;
        _GLOBAL_PIZZASLEFT = 0;
        for (const TerminalRow& row : TERMINAL_TABLE) *row.marker = 0;
        ss_stopsound(_GLOBAL_ehh);
    }
    void TearDown() override {
        for (int key : {KEY_LEFT, KEY_UP, KEY_RIGHT, KEY_A}) h->releaseKey(key);
        h->tick();
    }

    // Enters `target` at `entry` and waits for a fresh scene of it (a probe
    // left in the old scene tells them apart).
    static void enterRoom(int target, int entry = 0) {
        if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
        game->resume = 1;
        SCENE_IS_GAME = true;
        inworld::changeRoom(*h, target, entry);
    }
    static int count(unsigned short kind) { return __quorlsroom->instance_number(kind); }
    static obj_player* player() { return static_cast<obj_player*>(game->player); }
    template <class T>
    static T* first(unsigned short kind) {
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == kind && !e->destroyed) return static_cast<T*>(e);
        return nullptr;
    }
    static void removeAll(unsigned short kind) {
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == kind) e->instance_destroy();
    }
    static float distanceToComputer(Entity* g, Entity* c) {
        return std::hypot(g->x - (c->x + 5), g->y - (c->y + 5));
    }
    static obj_computer* computer() { return first<obj_computer>(KIND_COMPUTER); }
    static obj_terminal* console() { return first<obj_terminal>(KIND_TERMINAL); }

    static bool touchingComputer() {
        obj_player* p = player();
        return p &&
               p->collision_rectangle(p->x - 2, p->y - 4, p->x + 2, p->y + 4, KIND_COMPUTER, false);
    }
    // Walks the player towards the room's computer (a few steps from the
    // entry-9 marker) until it touches it, then waits for it to stand still.
    static void walkToComputer() {
        ASSERT_NE(player(), nullptr);
        ASSERT_NE(computer(), nullptr);
        h->tick(4);  // the player lands
        const int key = computer()->x < player()->x ? KEY_LEFT : KEY_RIGHT;
        h->pressKey(key);
        for (int i = 0; i < 80 && !touchingComputer(); ++i) h->tick();
        h->tick(3);
        h->releaseKey(key);
        h->tick();
    }
    // Types a line into the console. A haunted console appends glitch
    // characters and types them out, and takes Enter only once all is shown.
    static void type(const std::string& line) {
        for (char c : line) {
            h->tapKey(c == ' ' ? 32 : std::toupper((unsigned char)c));
            h->tick();
        }
        for (int i = 0; i < 10 && console() && !console()->allShown; ++i) h->tick();
        h->tapKey(KEY_ENTER);
        h->tick();
    }
    // Runs a console's close: EXIT, then its 60 closing steps.
    static void exitConsole() {
        h->tick(6);  // past the key cooldown; the first key reveals the text
        h->tapKey(32);
        h->tick(2);
        obj_terminal* c = console();
        ASSERT_NE(c, nullptr);
        c->input.clear();
        c->inputLen = 0;
        type("exit");
        for (int i = 0; i < 70 && console(); ++i) h->tick();
        ASSERT_EQ(console(), nullptr);
    }
    // A ghost placed on the player, at (155, 444) in room 41.
    static obj_ghost* ghostOnThePlayer() {
        enterRoom(41);
        h->tick(6);
        EXPECT_NE(player(), nullptr);
        auto* g = static_cast<obj_ghost*>(
            instance_create(player()->x, player()->y, new obj_ghost(__quorlsroom)));
        h->tick();
        return g;
    }
};

TEST_F(HauntingInWorld, ActionAtTheComputerOfRoom20FindsItsTerminalAndOpensOneConsole) {
    enterRoom(20, 9);
    ASSERT_NE(computer(), nullptr) << "room 20 has its computer";
    walkToComputer();
    inworld::tap(*h, KEY_A);
    EXPECT_EQ(_GLOBAL_t2, progressfile::terminalMarker(2));
    for (const TerminalRow& row : TERMINAL_TABLE) {
        if (row.slot == 2) continue;
        EXPECT_EQ(*row.marker, 0) << row.name;
    }
    ASSERT_EQ(count(KIND_TERMINAL), 1);
    EXPECT_EQ(console()->x, 160.0f);
    EXPECT_EQ(console()->y, 240.0f);
    EXPECT_TRUE(_GLOBAL_COMPUTING);
    h->tick(5);
    EXPECT_EQ(count(KIND_TERMINAL), 1) << "an open console keeps the computer from opening another";

    exitConsole();
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_NE(h->readFile("readme.ini").find(progressfile::terminalLine(2)), std::string::npos);

    // Back in the room at entry 9: the close set the ghost timer, and while
    // it runs down the computer gives off ghost bits, two on even steps.
    for (int i = 0; i < 4 && !(inworld::freshRoom() && room == 20 && _GLOBAL_GHOSTTIMER < 30); ++i)
        h->tick();
    int most = 0, stepsWithBits = 0;
    for (int i = 0; i < 45; ++i) {
        h->tick();
        most = std::max(most, count(KIND_GHOSTBIT));
        if (count(KIND_GHOSTBIT) > 0) ++stepsWithBits;
    }
    EXPECT_GT(most, 0);
    EXPECT_GT(stepsWithBits, 20);
    EXPECT_EQ(_GLOBAL_GHOSTTIMER, 0);
    h->tick(12);
    EXPECT_EQ(count(KIND_GHOSTBIT), 0) << "no bits once the timer has run out";
    EXPECT_EQ(count(KIND_GHOSTWAVE), 0);
}

// Every terminal room: from the entry-9 marker a walk to the computer and
// ACTION find that room's terminal. The ghost-loop rooms' computers open the
// console too.
TEST_F(HauntingInWorld, EveryTerminalRoomsComputerIsAWalkFromTheEntry9Marker) {
    _GLOBAL_ladders = true;  // escalators on: a walk must not pass one
    // The terminal table's rooms, slots 1 to 14, then the ghost loop's.
    const int rooms[] = {2, 20, 22, 24, 27, 28, 31, 32, 34, 36, 37, 40, 43, 45, 75, 76, 77};
    for (int k = 0; k < 17; ++k) {
        const int r = rooms[k];
        SCOPED_TRACE("room " + std::to_string(r));
        enterRoom(r, 9);
        walkToComputer();
        EXPECT_TRUE(touchingComputer());
        inworld::tap(*h, KEY_A);
        EXPECT_EQ(count(KIND_TERMINAL), 1);
        if (k < 14) {
            EXPECT_EQ(*TERMINAL_TABLE[k].marker, progressfile::terminalMarker(k + 1));
        }
        if (console()) console()->instance_destroy();
        _GLOBAL_COMPUTING = false;
        h->tick();
    }
}

TEST_F(HauntingInWorld, ComputersOpenOneConsoleAndMarkOnlyTheTerminalsOfTheTable) {
    // Two computers activated in one room.
    enterRoom(20, 9);
    auto* second =
        static_cast<obj_computer*>(instance_create(200, 440, new obj_computer(__quorlsroom)));
    computer()->activated = second->activated = 1;
    _GLOBAL_COMPUTING = true;
    h->tick();
    EXPECT_EQ(count(KIND_TERMINAL), 1);
    console()->instance_destroy();
    h->tick();

    // A computer in a room outside the table opens the console, marking nothing.
    for (const TerminalRow& row : TERMINAL_TABLE) *row.marker = 0;
    enterRoom(41);
    ASSERT_EQ(computer(), nullptr);
    instance_create(100, 440, new obj_computer(__quorlsroom));
    computer()->activated = 1;
    _GLOBAL_COMPUTING = true;
    h->tick();
    EXPECT_EQ(count(KIND_TERMINAL), 1);
    for (const TerminalRow& row : TERMINAL_TABLE) EXPECT_EQ(*row.marker, 0) << row.name;
    console()->instance_destroy();
    h->tick();
}

// The frame of a console's close still draws the room it closes in: room
// 28's glitch warp stands where the room placed it (100, 230) until the room
// begins anew.
TEST_F(HauntingInWorld, TheFrameOfAConsolesCloseDrawsTheGlitchWarpWhereItLies) {
    enterRoom(28, 9);
    auto* warp = first<obj_glitchwarp>(KIND_GLITCHWARP);
    ASSERT_NE(warp, nullptr);
    walkToComputer();
    inworld::tap(*h, KEY_A);
    ASSERT_NE(console(), nullptr);
    h->tick(6);
    h->tapKey(KEY_ESC);
    for (int i = 0; i < 70 && console(); ++i) h->tick();
    ASSERT_EQ(console(), nullptr) << "closed";
    EXPECT_EQ(warp->baseX, 100);
    EXPECT_EQ(warp->baseY, 230);
    h->tick();
}

// After a console closes, a computer throws two ghost bits every second
// step while the ghost timer runs, down to its last step at 1.
TEST_F(HauntingInWorld, AComputerThrowsGhostBitsUntilTheGhostTimersLastStep) {
    enterRoom(41);
    instance_create(100, 440, new obj_computer(__quorlsroom));
    h->tick();
    const struct {
        int timer;
        int bits;
    } cases[] = {{1, 2}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ghost timer " + std::to_string(c.timer));
        if (_GLOBAL_steps % 2 != 0) h->tick();
        removeAll(KIND_GHOSTBIT);
        h->tick(2);  // the bits' removal done, and the step count even again
        _GLOBAL_GHOSTTIMER = c.timer;
        h->tick();
        EXPECT_EQ(count(KIND_GHOSTBIT), c.bits);
        EXPECT_EQ(_GLOBAL_GHOSTTIMER, 0);
    }
}

// The ghost timer's last step, at 1, still haunts a console: the haunting
// starts from the timer's level and, with the timer run out and a ghost
// holding the player (who keeps ehh looping), climbs one level a glitch
// character until the ".RR" line, six random characters after it, shuts
// the console on the twelfth; it closes 30 steps later.
TEST_F(HauntingInWorld, AHauntingLeftByTheGhostTimersLastStepShutsTheConsoleOnTheTwelfthGlitch) {
    ghostOnThePlayer();
    ASSERT_EQ(player()->ghost, 1);
    _GLOBAL_GHOSTTIMER = 1;
    instance_create(0, 0, new obj_terminal(__quorlsroom));  // as Backspace opens it
    size_t before = console()->text.size();
    int glitches = 0;
    bool shut = false;
    for (int step = 0; step < 600 && !shut; ++step) {
        h->tick();
        ASSERT_NE(console(), nullptr);
        if (step == 0) {
            EXPECT_EQ(_GLOBAL_GHOSTTIMER, 0);
        }
        const std::string& text = console()->text;
        shut = text.find(".RR") != std::string::npos;
        if (shut || text.size() == before + 1) ++glitches;
        before = text.size();
    }
    EXPECT_EQ(glitches, 12);
    ASSERT_TRUE(shut);
    const std::string& text = console()->text;
    EXPECT_EQ(text.size() - text.find(".RR"), 3u + 6u) << "six random characters end the line";

    // Shut, it closes 30 steps later, and the room begins anew.
    h->markOutput();
    h->tick(29);
    EXPECT_EQ(h->outputSinceMark().find("RESTART THE BLOODY ROOM!"), std::string::npos);
    h->tick();
    EXPECT_NE(h->outputSinceMark().find("RESTART THE BLOODY ROOM!\n"), std::string::npos);
    for (int i = 0; i < 4 && !inworld::freshRoom(); ++i) h->tick();
    EXPECT_EQ(console(), nullptr);

    if (console()) console()->instance_destroy();
    removeAll(KIND_GHOST);
    _GLOBAL_GHOSTTIMER = 0;
    ss_stopsound(_GLOBAL_ehh);
    h->tick();
}

TEST_F(HauntingInWorld, TheStoryDecidesWhetherComputersStay) {
    // At story counter 4 the room has none.
    _GLOBAL_PIZZASLEFT = 4;
    enterRoom(20, 9);
    h->tick();
    EXPECT_EQ(count(KIND_COMPUTER), 0);
    EXPECT_EQ(count(KIND_GHOSTBLAST), 0);

    // At the ending value with no ghost: two blasts, right and left, and the
    // computer is gone.
    _GLOBAL_PIZZASLEFT = MARKER_STORY_END;
    enterRoom(20, 9);
    for (int i = 0; i < 3 && count(KIND_GHOSTBLAST) == 0; ++i) h->tick();
    EXPECT_EQ(count(KIND_COMPUTER), 0);
    ASSERT_EQ(count(KIND_GHOSTBLAST), 2);
    std::vector<std::string> courses;
    std::vector<obj_ghostBlast*> blasts;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_GHOSTBLAST && !e->destroyed) {
            blasts.push_back(static_cast<obj_ghostBlast*>(e));
            courses.push_back(blasts.back()->course);
            EXPECT_GT(blasts.back()->life, 110);
            EXPECT_EQ(blasts.back()->y, 437.0f) << "from (x, y - 3)";
        }
    EXPECT_EQ(courses, (std::vector<std::string>{"RIGHT", "LEFT"}));
    const float rightX = blasts[0]->x, leftX = blasts[1]->x;
    h->tick();
    EXPECT_EQ(blasts[0]->x, rightX + 8);
    EXPECT_EQ(blasts[1]->x, leftX - 8);
    EXPECT_EQ(blasts[0]->y, 437.0f);

    // With a ghost in the room the computers wait for it to go.
    enterRoom(36, 9);
    EXPECT_EQ(count(KIND_COMPUTER), 1);
    removeAll(KIND_GHOST);
    h->tick(2);
    EXPECT_EQ(count(KIND_COMPUTER), 0);
    EXPECT_EQ(count(KIND_GHOSTBLAST), 2);
}

// The end burst's blasts shimmer: every step each takes a fresh opacity,
// somewhere below full.
TEST_F(HauntingInWorld, TheEndBurstsBlastsShimmerBelowFullOpacity) {
    _GLOBAL_PIZZASLEFT = MARKER_STORY_END;
    enterRoom(20, 9);
    for (int i = 0; i < 3 && count(KIND_GHOSTBLAST) == 0; ++i) h->tick();
    ASSERT_EQ(count(KIND_GHOSTBLAST), 2);
    float lowest = 1, highest = 0;
    for (int step = 0; step < 12; ++step) {
        h->tick();
        for (Entity* e = __quorlsroom->head; e; e = e->next) {
            if (e->kind != KIND_GHOSTBLAST || e->destroyed) continue;
            const float alpha = static_cast<obj_ghostBlast*>(e)->alpha;
            EXPECT_GE(alpha, 0.0f);
            EXPECT_LT(alpha, 1.0f) << "step " << step;
            lowest = std::min(lowest, alpha);
            highest = std::max(highest, alpha);
        }
    }
    EXPECT_LT(lowest, 0.5f);
    EXPECT_GT(highest, 0.5f);
}

TEST_F(HauntingInWorld, GhostsStayAwayWithTheSwitchOff) {
    _GLOBAL_ghosts = false;
    enterRoom(36);
    h->tick();
    EXPECT_EQ(count(KIND_GHOST), 0);
    _GLOBAL_ghosts = true;
    enterRoom(36);
    h->tick();
    EXPECT_EQ(count(KIND_GHOST), 1);
}

TEST_F(HauntingInWorld, AGhostCatchesThePlayerAndLetsGoBeyond80Pixels) {
    enterRoom(41);
    h->tick(6);
    ASSERT_NE(player(), nullptr);
    for (unsigned short k : {KIND_HOOKSHOT, KIND_ROPELENGTH, KIND_INSTANTSHOT, KIND_INSTANTROPE})
        instance_create(10, 10, new Probe(__quorlsroom, k));
    instance_create(0, 0, new ShakeWatch(__quorlsroom));
    const float px = player()->x, py = player()->y;
    auto* g = static_cast<obj_ghost*>(instance_create(px, py, new obj_ghost(__quorlsroom)));
    harness::SoundCalls sounds;
    h->tick();
    const float gx = g->x, gy = g->y;  // its patrol moved it a quarter pixel before the catch
    EXPECT_TRUE(ShakeWatch::shaking) << "the shake";
    EXPECT_EQ(g->clinging, 1);
    EXPECT_TRUE(sounds.started(_GLOBAL_ghostahh)) << "the cry";
    EXPECT_EQ(player()->ghost, 1);
    EXPECT_EQ(count(KIND_HOOKSHOT), 0);
    EXPECT_EQ(count(KIND_ROPELENGTH), 0);
    EXPECT_EQ(count(KIND_INSTANTSHOT), 1);
    EXPECT_EQ(count(KIND_INSTANTROPE), 1);
    h->tick();
    EXPECT_EQ(ss_islooping(_GLOBAL_ehh), 1) << "the player loops ehh while held";

    // Steered up and right, the pair moves one pixel a step per key.
    h->pressKey(KEY_RIGHT);
    h->pressKey(KEY_UP);
    h->tick(10);
    EXPECT_EQ(g->x, gx + 10);
    EXPECT_EQ(g->y, gy - 10);
    EXPECT_EQ(player()->x, g->x - 1) << "the player follows a step behind";
    EXPECT_EQ(player()->ghost, 1);
    h->releaseKey(KEY_UP);
    for (int i = 0; i < 200 && !g->returning; ++i) h->tick();
    h->releaseKey(KEY_RIGHT);
    EXPECT_EQ(g->returning, 1);
    EXPECT_EQ(g->clinging, 0);
    EXPECT_GT(g->x - g->homeX, 70.0f);
    EXPECT_EQ(player()->ghost, 0) << "let go beyond 80 pixels from home";
    EXPECT_TRUE(sounds.started(_GLOBAL_ghosthha));

    // It drifts home and catches nobody on the way; the player walks again.
    for (int i = 0; i < 200 && g->returning; ++i) h->tick();
    EXPECT_EQ(g->returning, 0);
    EXPECT_EQ(g->y, g->homeY);
    const float x = player()->x;
    h->pressKey(KEY_RIGHT);
    h->tick(5);
    h->releaseKey(KEY_RIGHT);
    EXPECT_GT(player()->x, x);

    // In a room with no ghost Game stops ehh.
    ss_loopsound(_GLOBAL_ehh);
    removeAll(KIND_GHOST);
    h->tick(2);
    EXPECT_EQ(ss_islooping(_GLOBAL_ehh), 0);
}

// A ghost holds a player whose box (rows y - 5 to y + 4) meets the rows
// from three above the ghost to three below it, and no one further off.
TEST_F(HauntingInWorld, AGhostsGripReachesThreeRowsAboveAndBelowIt) {
    const struct {
        float dy;  // the ghost's y less the player's
        bool holds;
    } cases[] = {{-8, true}, {-9, false}, {7, true}, {8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ghost " + std::to_string(c.dy) + " from the player");
        enterRoom(41);
        h->tick(6);
        ASSERT_NE(player(), nullptr);
        const float y = player()->y;
        ASSERT_EQ(y, std::floor(y));
        instance_create(player()->x, y + c.dy, new obj_ghost(__quorlsroom));
        h->tick();
        EXPECT_EQ(player()->ghost, c.holds ? 1 : 0);
    }
}

// Scripted play: walking right through room 36 the player meets its ghost,
// is carried on by the held key, let go, and walks out by the right edge.
TEST_F(HauntingInWorld, AWalkerIsCaughtCarriedOnAndLetGo) {
    enterRoom(36);
    h->tick(6);
    bool held = false;
    h->pressKey(KEY_RIGHT);
    for (int i = 0; i < 800 && room == 36; ++i) {
        h->tick();
        if (room == 36 && player()) held = held || player()->ghost;
    }
    h->releaseKey(KEY_RIGHT);
    EXPECT_TRUE(held);
    EXPECT_NE(room, 36) << "the player never got away";
}

// Let go at any height, the player lands with its feet on the floor and
// walks on; three pixels above it the fall used to sink it a pixel in.
TEST_F(HauntingInWorld, APlayerLetGoAboveTheFloorLandsOnItAndWalks) {
    enterRoom(41);
    for (float lift : {1, 2, 3, 4, 5, 7, 13}) {
        h->tick(6);
        ASSERT_NE(player(), nullptr);
        player()->x = 155;
        player()->y = 445 - lift;
        h->tick(10);
        EXPECT_EQ(player()->y, 445.0f) << lift << " pixels up";
        h->pressKey(KEY_RIGHT);
        h->tick(3);
        h->releaseKey(KEY_RIGHT);
        EXPECT_GT(player()->x, 155.0f) << lift << " pixels up";
    }
}

// The same beside a wall that meets the floor: a player pressed against it
// has the wall in the column just outside its feet, which the landing's
// look at the row above the floor leaves out.
TEST_F(HauntingInWorld, APlayerLetGoBesideAWallLandsOnTheFloorAndWalksAway) {
    enterRoom(41);
    struct Side {
        const char* name;
        float x;       // the wall's nearest pixel is x - 3 or x + 3
        short column;  // the wall's cell
        int awayKey;
    };
    for (const Side& side : {Side{"left", 152, 14, KEY_RIGHT}, Side{"right", 157, 16, KEY_LEFT}}) {
        const unsigned short kept[] = {__quorlsroom->getTile(side.column, 43),
                                       __quorlsroom->getTile(side.column, 44)};
        __quorlsroom->setTile(side.column, 43, TILE_LUMP);
        __quorlsroom->setTile(side.column, 44, TILE_LUMP);
        for (float lift : {1, 2, 3, 4, 5, 7, 13}) {
            h->tick(6);
            ASSERT_NE(player(), nullptr);
            player()->x = side.x;
            player()->y = 445 - lift;
            h->tick(10);
            EXPECT_EQ(player()->y, 445.0f) << side.name << " wall, " << lift << " pixels up";
            h->pressKey(side.awayKey);
            h->tick(3);
            h->releaseKey(side.awayKey);
            EXPECT_NE(player()->x, side.x) << side.name << " wall, " << lift << " pixels up";
        }
        __quorlsroom->setTile(side.column, 43, kept[0]);
        __quorlsroom->setTile(side.column, 44, kept[1]);
    }
}

TEST_F(HauntingInWorld, ACatchWhileComputingHoldsWithoutTheCryOrTheShake) {
    enterRoom(41);
    h->tick(6);
    ASSERT_NE(player(), nullptr);
    ss_stopsound(_GLOBAL_ghostahh);
    _GLOBAL_COMPUTING = true;
    instance_create(0, 0, new ShakeWatch(__quorlsroom));
    auto* g = static_cast<obj_ghost*>(
        instance_create(player()->x, player()->y, new obj_ghost(__quorlsroom)));
    g->pauseTimer = 0;
    h->tick();
    EXPECT_EQ(player()->ghost, 1);
    EXPECT_EQ(g->clinging, 0);
    EXPECT_FALSE(ShakeWatch::shaking);
    EXPECT_EQ(ss_isplaying(_GLOBAL_ghostahh), 0);
    // It goes on patrolling and drags the player along.
    const float x = g->x;
    h->tick(8);
    EXPECT_NE(g->x, x);
    EXPECT_EQ(std::fmod(std::fabs(g->x - x), 0.25f), 0.0f);
    EXPECT_EQ(player()->x, g->x) << "pinned where its patrol took it";
    _GLOBAL_COMPUTING = false;
}

TEST_F(HauntingInWorld, GameReplaysKvvvohhhAtGhostTimer30OnlyWithAGhost) {
    enterRoom(36);
    ASSERT_EQ(count(KIND_GHOST), 1);
    for (int row : {36, 41}) {
        SCOPED_TRACE(row);
        if (row != 36) enterRoom(row);
        ss_stopsound(_GLOBAL_kvvvohhh);
        harness::SoundCalls sounds;
        _GLOBAL_GHOSTTIMER = 31;
        h->tick();
        EXPECT_EQ(_GLOBAL_GHOSTTIMER, row == 36 ? 30 : 29);
        EXPECT_EQ(sounds.started(_GLOBAL_kvvvohhh), row == 36) << "only with a ghost";
    }
}

// Turned off from a console while a ghost holds the player: the ghost goes,
// and after the console's close the new player walks.
TEST_F(HauntingInWorld, TheGhostsSwitchTurnedOffFromAConsoleFreesThePlayer) {
    enterRoom(20, 9);
    walkToComputer();
    auto* g = static_cast<obj_ghost*>(
        instance_create(player()->x, player()->y, new obj_ghost(__quorlsroom)));
    h->tick(2);
    ASSERT_EQ(player()->ghost, 1);
    // A console made while ehh loops and the timer is 0 would shut at once.
    _GLOBAL_GHOSTTIMER = 20;
    inworld::tap(*h, KEY_A);
    ASSERT_NE(console(), nullptr);
    h->tick(6);
    h->tapKey(32);
    h->tick(2);
    console()->input.clear();
    console()->inputLen = 0;
    type("set ghosts f");
    EXPECT_FALSE(_GLOBAL_ghosts);
    h->tick();
    EXPECT_TRUE(g->destroyed);
    exitConsole();
    for (int i = 0; i < 4 && !inworld::freshRoom(); ++i) h->tick();
    h->tick(6);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->ghost, 0);
    const float x = player()->x;
    h->pressKey(KEY_RIGHT);
    h->tick(10);
    h->releaseKey(KEY_RIGHT);
    EXPECT_GT(player()->x, x);
    EXPECT_EQ(count(KIND_GHOST), 0);
}

TEST_F(HauntingInWorld, InTheGhostLoopRoomsGhostsFlyToTheNearestComputerAndBurst) {
    enterRoom(75);
    ASSERT_EQ(count(KIND_GHOST), 1);
    obj_computer* c = computer();
    ASSERT_NE(c, nullptr);
    _GLOBAL_GHOSTTERMINAL = true;
    obj_ghost* g = first<obj_ghost>(KIND_GHOST);
    const float before = distanceToComputer(g, c);
    h->tick();
    EXPECT_NEAR(before - distanceToComputer(g, c), 4.0f, 0.01f) << "4 pixels a step towards it";
    for (int i = 0; i < 60 && count(KIND_GHOST) > 0; ++i) h->tick();
    EXPECT_EQ(count(KIND_GHOST), 0);
    EXPECT_GE(count(KIND_GHOSTBLAST), 1);
    EXPECT_TRUE(_GLOBAL_GHOSTTERMINAL) << "Game keeps the pull in the ghost-loop rooms";

    // A burst pitches kvvvohhh by a share of its base, never so low that it
    // would never end; with more than 9 blasts in the room it makes none.
    for (int i = 0; i < 24; ++i) {
        for (int k = 0; k < 10; ++k)
            instance_create(10, 200, new Probe(__quorlsroom, KIND_GHOSTBLAST));
        const int blasts = count(KIND_GHOSTBLAST);
        instance_create(c->x + 5, c->y + 5, new obj_ghost(__quorlsroom));
        h->tick();
        EXPECT_EQ(count(KIND_GHOST), 0);
        EXPECT_LE(count(KIND_GHOSTBLAST), blasts) << "no blasts beyond 9";
        EXPECT_GE(ss_getfreq(_GLOBAL_kvvvohhh), 0.24 * _GLOBAL_kvvvohhhFreq);
        removeAll(KIND_GHOSTBLAST);
        h->tick();
    }
    instance_create(c->x + 5, c->y + 5, new obj_ghost(__quorlsroom));
    h->tick();
    EXPECT_EQ(count(KIND_GHOSTBLAST), 2) << "a burst in an empty room";
    removeAll(KIND_GHOSTBLAST);
    h->tick();
    _GLOBAL_COMPUTING = true;
    instance_create(c->x + 5, c->y + 5, new obj_ghost(__quorlsroom));
    h->tick();
    EXPECT_EQ(count(KIND_GHOST), 0);
    EXPECT_EQ(count(KIND_GHOSTBLAST), 0) << "made while the player computes, the blasts vanish";
    _GLOBAL_COMPUTING = false;

    // With no computer left the ghost stays where it is.
    removeAll(KIND_COMPUTER);
    h->tick();
    auto* lost = static_cast<obj_ghost*>(instance_create(200, 300, new obj_ghost(__quorlsroom)));
    h->tick(10);
    EXPECT_EQ(lost->x, 200.0f);
    EXPECT_EQ(lost->y, 300.0f);
    EXPECT_FALSE(lost->destroyed);
    _GLOBAL_GHOSTTERMINAL = false;
}

// Story counter 4 in a ghost-loop room with the pull on: no computers, so
// the ghosts have nothing to fly to and stay.
TEST_F(HauntingInWorld, WithNoComputersAtStoryCounter4TheGhostsStay) {
    _GLOBAL_PIZZASLEFT = 4;
    enterRoom(76);
    _GLOBAL_GHOSTTERMINAL = true;
    h->tick();
    ASSERT_GE(count(KIND_GHOST), 1);
    obj_ghost* g = first<obj_ghost>(KIND_GHOST);
    const float x = g->x, y = g->y;
    h->tick(20);
    EXPECT_EQ(count(KIND_COMPUTER), 0);
    EXPECT_EQ(g->x, x);
    EXPECT_EQ(g->y, y);
    _GLOBAL_GHOSTTERMINAL = false;
}

// A ghost drifting home stops on its home row once it is less than 16
// pixels from the middle of its home cell, (home x + 5, home y + 5): coming
// from the right at 20 pixels past home, from the left at 10 short of it.
TEST_F(HauntingInWorld, ADriftingGhostStopsWithinSixteenPixelsOfTheMiddleOfItsHome) {
    const struct {
        float from, stop;  // x less home x
    } cases[] = {{30, 20}, {-30, -10}};
    enterRoom(41);
    for (const auto& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from));
        auto* g = static_cast<obj_ghost*>(instance_create(100, 300, new obj_ghost(__quorlsroom)));
        g->returning = 1;
        g->x = g->homeX + c.from;
        for (int i = 0; i < 100 && g->returning; ++i) h->tick();
        EXPECT_EQ(g->returning, 0);
        EXPECT_EQ(g->x - g->homeX, c.stop);
        EXPECT_EQ(g->y, g->homeY);
        g->instance_destroy();
        h->tick();
    }
}

// A ghost holds a player whose box (columns x - 1 to x + 2) meets the
// columns from three left of the ghost to three right of it. The ghost is
// held at the end of its patrol so that it stays on its column.
TEST_F(HauntingInWorld, AGhostsGripReachesThreeColumnsLeftAndRightOfIt) {
    const struct {
        float dx;  // the ghost's x less the player's
        bool holds;
    } cases[] = {{-4, true}, {-5, false}, {5, true}, {6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ghost " + std::to_string(c.dx) + " from the player");
        enterRoom(41);
        h->tick(6);
        ASSERT_NE(player(), nullptr);
        const float x = player()->x;
        ASSERT_EQ(x, std::floor(x));
        auto* g = static_cast<obj_ghost*>(
            instance_create(x + c.dx, player()->y, new obj_ghost(__quorlsroom)));
        g->homeX = g->x - 20;
        g->movingRight = 1;
        h->tick();
        EXPECT_EQ(player()->ghost, c.holds ? 1 : 0);
    }
}

// Flying to a computer 4 pixels a step, a ghost bursts in the step its
// reach (three pixels each way) meets the computer's box (columns x to
// x + 8, rows y + 1 to y + 9), and not a pixel sooner.
TEST_F(HauntingInWorld, AFlyingGhostBurstsWhereItsReachMeetsTheComputer) {
    const struct {
        const char* side;
        float dx, dy;  // the start less the computer's (x, y)
        bool bursts;   // in the first step
    } cases[] = {
        // clang-format off
        {"left", -7, 5, true},   {"left", -8, 5, false},
        {"right", 15, 5, true},  {"right", 16, 5, false},
        {"above", 5, -6, true},  {"above", 5, -7, false},
        {"below", 5, 16, true},  {"below", 5, 17, false},
        // clang-format on
    };
    enterRoom(75);
    removeAll(KIND_GHOST);
    h->tick();
    obj_computer* c = computer();
    ASSERT_NE(c, nullptr);
    _GLOBAL_GHOSTTERMINAL = true;
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string("from ") + k.side + ", " + std::to_string(k.dx) + ", " +
                     std::to_string(k.dy));
        instance_create(c->x + k.dx, c->y + k.dy, new obj_ghost(__quorlsroom));
        h->tick();
        EXPECT_EQ(count(KIND_GHOST), k.bursts ? 0 : 1);
        removeAll(KIND_GHOST);
        removeAll(KIND_GHOSTBLAST);
        h->tick();
    }
    _GLOBAL_GHOSTTERMINAL = false;
}

// A held player's shake reaches five pixels. A one-step shake is counted out
// by its own render, but a magic block that ends in the same step stretches
// it to four shaken renders at the larger of the two reaches.
TEST_F(HauntingInWorld, AHoldingGhostsShakeReachesFivePixels) {
    ghostOnThePlayer();
    ASSERT_EQ(player()->ghost, 1);
    int most = 0, shaken = 0;
    for (int block = 0; block < 20; ++block) {
        auto* m = static_cast<obj_magic*>(instance_create(200, 300, new obj_magic(__quorlsroom)));
        m->life = 1;  // it ends in its first step
        for (int i = 0; i < 6; ++i) {
            h->tick();
            most = std::max({most, std::abs(SHAKE_X), std::abs(SHAKE_Y)});
            shaken += SHAKE_X != 0 || SHAKE_Y != 0;
        }
        ASSERT_EQ(player()->ghost, 1);
    }
    EXPECT_GT(shaken, 20);
    EXPECT_EQ(most, 5);
}

}  // namespace
