// The glitch effects, the colour flashes, the past self and the operating
// system's objects inside the real program, stepped frame by frame. One
// program per process: the tests share one harness and run in order, each
// entering the room it needs as the launcher does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ExitTable.h"
#include "Game.h"
#include "GameGlobals.h"
#include "GlitchWarpTable.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "RoomNavigation.h"
#include "SavedState.h"
#include "SoundIdsGhosts.h"
#include "SoundIdsHums.h"
#include "SoundIdsWarps.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/SoundCalls.h"
#include "obj_NOISEBLOCK.h"
#include "obj_VANTUatlas.h"
#include "obj_VANTUcall.h"
#include "obj_WHITEBLOCK.h"
#include "obj_colorscreen.h"
#include "obj_colorscreen2.h"
#include "obj_glitchportal.h"
#include "obj_glitchwarp.h"
#include "obj_glitchwave.h"
#include "obj_hookshot.h"
#include "obj_instantrope.h"
#include "obj_instantshot.h"
#include "obj_pastSelfBit.h"
#include "obj_player.h"
#include "obj_ropelength.h"
#include "obj_scientist4.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

using inworld::KIND_PROBE;
using inworld::Probe;

class GlitchInWorld : public inworld::GameSuite {
protected:
    void SetUp() override {
        inworld::clearWorldState();
        _GLOBAL_VANTU = false;
        _GLOBAL_GHOSTTIMER = 0;
    }

    static void enterRoom(int target, int entry = 0) {
        if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
        _GLOBAL_COMPUTING = false;
        inworld::changeRoom(*h, target, entry);
    }
    static obj_player* player() { return static_cast<obj_player*>(game->player); }
    static int count(unsigned short kind) { return __quorlsroom->instance_number(kind); }
    // Ticks until the room has none of `kind` left (at most `limit`); answers the ticks run.
    static int ticksUntilGone(unsigned short kind, int limit) {
        int n = 0;
        while (n < limit && count(kind) > 0) {
            h->tick();
            ++n;
        }
        return n;
    }
    static Entity* add(float x, float y, Entity* e) { return instance_create(x, y, e); }
    static std::string cartridge() { return h->readFile("../dat/o_o.ini"); }
};

// The flashes share the four channels; each ends with all four at 0 (also in
// the saved cartridge) and puts the players back at depth 0.
TEST_F(GlitchInWorld, ColourFlashesEndOnTheirOwnStepAndLeaveTheChannelsAtZero) {
    enterRoom(40);
    h->tick(6);
    _GLOBAL_1 = 7;
    _GLOBAL_2 = 8;
    _GLOBAL_3 = 9;
    _GLOBAL_4 = 10;
    saveData();
    ASSERT_NE(cartridge().find("Misc0 = 7"), std::string::npos);

    const struct {
        const char* what;
        unsigned short kind;
        int steps;
    } flashes[] = {
        {"colour screen", KIND_COLORSCREEN, 6},
        {"second colour screen", KIND_COLORSCREEN2, 11},
    };
    for (const auto& f : flashes) {
        player()->depth = -4;
        Entity* e = add(0, 0,
                        f.kind == KIND_COLORSCREEN ? new obj_colorscreen(__quorlsroom)
                                                   : new obj_colorscreen2(__quorlsroom));
        ASSERT_EQ(e->depth, -2);
        EXPECT_EQ(_GLOBAL_1, 1);
        EXPECT_EQ(_GLOBAL_3, 255);
        EXPECT_EQ(_GLOBAL_4, 255) << f.what << ": the save's Misc3 counts down from the top too";
        h->tick(f.steps - 1);
        EXPECT_EQ(count(f.kind), 1) << f.what;
        // The whole screen in this step's colour (the room name aside).
        const unsigned colour = static_cast<obj_colorscreen*>(e)->colour;
        for (int y : {40, 240, 470})
            for (int x : {5, 160, 315})
                EXPECT_EQ(h->pixel(x, y), colour) << f.what << " at " << x << ", " << y;
        EXPECT_EQ(_GLOBAL_1, 1 + (f.steps - 1) * (f.kind == KIND_COLORSCREEN ? 50 : 25)) << f.what;
        EXPECT_EQ(player()->depth, -4) << f.what;
        h->tick();
        EXPECT_EQ(count(f.kind), 0) << f.what;
        EXPECT_EQ(_GLOBAL_1 | _GLOBAL_2 | _GLOBAL_3 | _GLOBAL_4, 0) << f.what;
        EXPECT_EQ(player()->depth, 0) << f.what;
    }
    saveData();
    const std::string cart = cartridge();
    for (const char* line : {"Misc0 = 0", "Misc1 = 0", "Misc2 = 0", "Misc3 = 0"})
        EXPECT_NE(cart.find(line), std::string::npos) << line << " in\n" << cart;

    // While a warp is under way a spent flash stays.
    add(0, 0, new obj_colorscreen(__quorlsroom));
    _GLOBAL_WARPING = true;
    h->tick(8);
    EXPECT_EQ(count(KIND_COLORSCREEN), 1);
    _GLOBAL_WARPING = false;
    h->tick();
    EXPECT_EQ(count(KIND_COLORSCREEN), 0);
}

// The rider leaves room 17 by the right edge on the ferry (a probe stands in
// for the boat's rider): the slow flash runs 11 steps, then room 18 begins.
TEST_F(GlitchInWorld, TheFerryOutOfRoom17ArrivesInRoom18AfterTheSlowFlash) {
    enterRoom(17);
    Entity* rider = add(325, 300, new Probe(__quorlsroom));
    rider->visible = 0;
    _GLOBAL_MODEOFTRAVEL = "FERRY";
    VornsCrazyOutsideOfRoomCode(rider);
    rider->instance_destroy();
    _GLOBAL_MODEOFTRAVEL = "WALKING";
    ASSERT_EQ(count(KIND_COLORSCREEN2), 1);
    h->tick(10);
    EXPECT_EQ(room, 17);
    EXPECT_EQ(game->nextRoom, 17);
    h->tick();
    EXPECT_EQ(count(KIND_COLORSCREEN2), 0);
    EXPECT_EQ(game->nextRoom, 18);
    EXPECT_EQ(game->entryPosition, 0);
    h->tick(2);
    EXPECT_EQ(room, 18);
}

// Every row of the warp table, touched by a player standing on the floor.
TEST_F(GlitchInWorld, GlitchWarpsSendThePlayerByTheirTable) {
    struct Row {
        int room;
        bool scientist4;
        int nextRoom;
        int entry;
        bool warpingCleared;
    };
    const Row rows[] = {
        {28, false, 29, 0, false}, {29, false, 2, 0, false},  {44, false, 43, 0, false},
        {33, true, 32, 0, false},  {33, false, 2, 0, false},  {7, false, 35, 0, true},
        {26, false, 2, 0, false},  {35, false, 7, 1, true},   {21, false, 20, 0, true},
        {42, false, 40, 0, true},  {6, false, 3, 0, true},    {8, false, 3, 0, true},
        {45, false, 2, 0, false},  {40, false, 40, 0, false},  // outside the table: the sound only
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("room " + std::to_string(r.room));
        // Room 33 holds scientist 4 until it has spoken.
        _GLOBAL_SCIENTIST4 = r.scientist4 ? 0 : MARKER_SCIENTIST4;
        enterRoom(r.room);
        h->tick(6);
        if (r.scientist4) add(300, 20, new obj_scientist4(__quorlsroom));
        obj_player* p = player();
        ASSERT_NE(p, nullptr);
        add(p->x - 5, p->y - 5, new obj_glitchwarp(__quorlsroom));
        ss_stopsound(_GLOBAL_nommus);
        ss_loopsound(_GLOBAL_hum3);
        _GLOBAL_WARPING = true;
        _GLOBAL_VANTU = false;
        h->markOutput();
        h->tick();
        EXPECT_NE(h->outputSinceMark().find("NOMMUS ELEVEN"), std::string::npos);
        EXPECT_EQ(game->nextRoom, r.nextRoom);
        EXPECT_EQ(game->entryPosition, r.entry);
        EXPECT_EQ(_GLOBAL_WARPING, !r.warpingCleared);
        EXPECT_EQ(_GLOBAL_VANTU, r.room == 7);
        EXPECT_EQ(ss_isplaying(_GLOBAL_hum3) == 1, r.room != 7);
        _GLOBAL_WARPING = false;
        ss_stopsound(_GLOBAL_hum3);
    }
    _GLOBAL_SCIENTIST4 = 0;
    EXPECT_EQ(glitch_warp_route(40), nullptr);
    EXPECT_EQ(GLITCH_WARP_ROUTE_COUNT, 12u);
}

// Every room of the table holds a warp; with the escalators on, 33 and 44 hold none.
TEST_F(GlitchInWorld, TheTablesRoomsHoldWarpsExceptWithTheEscalatorsOn) {
    for (size_t i = 0; i < GLITCH_WARP_ROUTE_COUNT; ++i) {
        const int r = GLITCH_WARP_ROUTES[i].room;
        enterRoom(r);
        EXPECT_GE(count(KIND_GLITCHWARP), 1) << "room " << r;
    }
    _GLOBAL_ladders = true;
    for (int r : {33, 44, 28}) {
        enterRoom(r);
        EXPECT_EQ(count(KIND_GLITCHWARP) == 0, r != 28) << "room " << r;
    }
    _GLOBAL_ladders = false;
}

// The glitch warp of room 7 sets up the call that room 35 then types.
TEST_F(GlitchInWorld, TheWarpIntoRoom35BringsTheCall) {
    enterRoom(7);
    h->tick(6);
    obj_player* p = player();
    add(p->x - 5, p->y - 5, new obj_glitchwarp(__quorlsroom));
    for (int i = 0; i < 4 && room != 35; ++i) h->tick();
    ASSERT_EQ(room, 35);
    EXPECT_FALSE(_GLOBAL_VANTU);  // taken by the call
    obj_VANTUcall* call = nullptr;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_VANTUCALL) call = static_cast<obj_VANTUcall*>(e);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->lineIndex, 0);
    EXPECT_EQ(call->shownLine, "      hi im vantu       ");
}

TEST_F(GlitchInWorld, ThePortalThrowsThePlayerAndTakesTheHooksAway) {
    enterRoom(40);
    h->tick(6);
    obj_player* p = player();
    add(p->x, p->y, new obj_glitchportal(__quorlsroom));
    add(100, 100, new obj_ropelength(__quorlsroom));
    add(110, 100, new obj_instantrope(__quorlsroom));
    add(p->x, 20, new obj_hookshot(__quorlsroom));
    ss_stopsound(_GLOBAL_nommus);
    h->markOutput();
    h->tick();
    EXPECT_NE(h->outputSinceMark().find("NOMMUS TEN"), std::string::npos);
    for (unsigned short kind : {KIND_HOOKSHOT, KIND_ROPELENGTH, KIND_INSTANTSHOT, KIND_INSTANTROPE})
        EXPECT_EQ(count(kind), 0) << kind;
    EXPECT_GE(p->x, 0.0f);
    EXPECT_LT(p->x, 320.0f);
    EXPECT_GE(p->y, 0.0f);
    EXPECT_LT(p->y, 480.0f);
    EXPECT_EQ(p->x, std::floor(p->x));
    EXPECT_EQ(p->jump, 0);
    EXPECT_EQ(p->reel, 0);
    EXPECT_EQ(count(KIND_GLITCHPORTAL), 1);  // it stays
    // Whatever the throw did, K still takes the player back.
    h->tick(6);
    inworld::press(*h, KEY_K);
    h->tick(2);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(count(KIND_PLAYER), 1);
}

// The portal throws a player whose box meets its ten columns and rows (the
// cell it was made on, five up and left): made five pixels left of the
// player its last column meets the box's first, made six left it misses.
TEST_F(GlitchInWorld, ThePortalReachesAPlayerOnlyWithinItsCell) {
    const struct {
        float dx, dy;
        bool throws;
    } cases[] = {{-5, 0, true}, {-6, 0, false}, {0, -9, true}, {0, -10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("portal made at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) +
                     ") from the player");
        enterRoom(40);
        h->tick(6);
        obj_player* p = player();
        ASSERT_NE(p, nullptr);
        const float x = p->x, y = p->y;
        add(x + c.dx, y + c.dy, new obj_glitchportal(__quorlsroom));
        ss_stopsound(_GLOBAL_nommus);
        h->markOutput();
        h->tick();
        EXPECT_EQ(h->outputSinceMark().find("NOMMUS TEN") != std::string::npos, c.throws);
        if (!c.throws) {
            EXPECT_EQ(p->x, x);
            EXPECT_EQ(p->y, y);
        }
    }
}

// Waves, portals and warps take a new glitch sprite on every second step
// and keep it in between.
TEST_F(GlitchInWorld, GlitchObjectsPickANewSpriteEverySecondStep) {
    enterRoom(40);
    h->tick(6);
    const struct {
        const char* what;
        unsigned short kind;
    } kinds[] = {
        {"wave", KIND_GLITCHWAVE}, {"portal", KIND_GLITCHPORTAL}, {"warp", KIND_GLITCHWARP}};
    for (const auto& k : kinds) {
        Entity* e = add(
            200, 100,
            k.kind == KIND_GLITCHWAVE     ? static_cast<Entity*>(new obj_glitchwave(__quorlsroom))
            : k.kind == KIND_GLITCHPORTAL ? static_cast<Entity*>(new obj_glitchportal(__quorlsroom))
                                          : static_cast<Entity*>(new obj_glitchwarp(__quorlsroom)));
        ASSERT_NE(e->sprite, nullptr) << k.what;
        const Orvex::Sprite* previous = e->sprite;
        int changes = 0;
        for (int step = 1; step <= 9; ++step) {
            h->tick();
            if (e->sprite != previous) {
                ++changes;
                EXPECT_EQ(step % 2, 0) << k.what << " changed its sprite in step " << step;
            }
            previous = e->sprite;
        }
        EXPECT_GE(changes, 1) << k.what << ": four picks of one in eight";
        e->instance_destroy();
        h->tick();
    }
}

// The room's first noise block clears the shared grid; a block off the
// screen marks nothing (or the cell the index formula names).
TEST_F(GlitchInWorld, NoiseBlocksMarkOnlyTheirRoomsCells) {
    enterRoom(73);
    int marked = 0;
    for (unsigned char c : obj_NOISEBLOCK::noiseblocks) marked += c != 0;
    EXPECT_EQ(marked, count(KIND_NOISEBLOCK));

    enterRoom(40);
    ASSERT_EQ(count(KIND_NOISEBLOCK), 0);
    add(50, 60, new obj_NOISEBLOCK(__quorlsroom));
    add(-100, -100, new obj_NOISEBLOCK(__quorlsroom));
    add(400, 600, new obj_NOISEBLOCK(__quorlsroom));
    add(0, 480, new obj_NOISEBLOCK(__quorlsroom));  // the row below the screen's 48
    marked = 0;
    for (unsigned char c : obj_NOISEBLOCK::noiseblocks) marked += c != 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(obj_NOISEBLOCK::noiseblocks[6 * 32 + 5], 1);
    h->tick();
    EXPECT_EQ(obj_NOISEBLOCK::draw_noiseblocks, 0);  // the first draw took it
}

TEST_F(GlitchInWorld, WhiteBlocksFallAndWrap) {
    enterRoom(40);
    const struct {
        float y;
        float after;
    } cases[] = {{470, 480}, {480, -10}, {-10, 0}, {100, 110}};
    for (const auto& c : cases) {
        Entity* b = add(100, c.y, new obj_WHITEBLOCK(__quorlsroom));
        h->tick();
        EXPECT_EQ(b->y, c.after) << c.y;
        b->instance_destroy();
    }
    enterRoom(72);
    EXPECT_GE(count(KIND_WHITEBLOCK), 1);
}

// A white block may change its visibility only on every fourth step of the
// step counter, whichever way the room orders it against the counter.
TEST_F(GlitchInWorld, WhiteBlocksFlickerOnlyOnEveryFourthStep) {
    enterRoom(40);
    Entity* b = add(100, 100, new obj_WHITEBLOCK(__quorlsroom));
    int residues = 0, changes = 0;
    unsigned char was = b->visible;
    for (int i = 0; i < 80; ++i) {
        h->tick();
        if (b->visible != was) {
            residues |= 1 << (_GLOBAL_steps % 4);
            ++changes;
        }
        was = b->visible;
    }
    EXPECT_GE(changes, 4);
    EXPECT_TRUE(residues == 1 || residues == 2 || residues == 4 || residues == 8)
        << "changes came at steps of residues mask " << residues;
    b->instance_destroy();
}

// The kill key with an empty history restarts the room, and the new room
// shows the past self at the death point: 128 bits for 30 steps.
TEST_F(GlitchInWorld, TheKillKeyLeavesAPastSelfBurstAtTheDeathPoint) {
    enterRoom(40);
    h->tick(8);
    obj_player* p = player();
    const int px = static_cast<int>(p->x), py = static_cast<int>(p->y);
    inworld::press(*h, KEY_K);
    for (int i = 0; i < 4 && count(KIND_PASTSELFBIT) == 0; ++i) h->tick();
    ASSERT_EQ(count(KIND_PASTSELFBIT), 128);
    EXPECT_FALSE(_GLOBAL_PASTSELF);
    EXPECT_EQ(count(KIND_PASTSELF), 0);
    int near = 0;
    bool waveAtPoint = false;
    for (Entity* e = __quorlsroom->head; e; e = e->next) {
        if (e->kind == KIND_PASTSELFBIT && !e->destroyed)
            near += std::fabs(e->x - px) <= 1 + 4.01f && std::fabs(e->y - py) <= 1 + 4.01f;
        // A wave centred on the corner of a cell the bits started in.
        if (e->kind == KIND_GLITCHWAVE && std::fabs(e->x + 5 - px) <= 11 &&
            std::fabs(e->y + 5 - py) <= 11)
            waveAtPoint = true;
    }
    EXPECT_EQ(near, 128);  // one step of 4 pixels from within a pixel of the point
    EXPECT_TRUE(waveAtPoint);
    // One step done; the bits go in their 30th.
    h->tick(28);
    EXPECT_EQ(count(KIND_PASTSELFBIT), 128);
    h->tick();
    EXPECT_EQ(count(KIND_PASTSELFBIT), 0);
    EXPECT_LE(ticksUntilGone(KIND_GLITCHWAVE, 12), 10);  // the last waves live out their 10 steps
    EXPECT_EQ(count(KIND_GLITCHWAVE), 0);
}

// A bit a room file places sits still (its create event gives no speed) and
// marks its cell with a wave, mirrored where the cell lies above or left of
// the screen; a wave centres itself on its point and lives 10 steps.
TEST_F(GlitchInWorld, AStillBitMarksItsMirroredCellWithATenStepWave) {
    enterRoom(40);
    Entity* bit = add(-15, 5, new obj_pastSelfBit(__quorlsroom));
    h->tick();
    EXPECT_EQ(bit->x, -15.0f);
    EXPECT_EQ(bit->y, 5.0f);
    Entity* wave = nullptr;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_GLITCHWAVE) wave = e;
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->x, 15.0f);  // the corner (-20, 0) mirrored to (20, 0), less 5
    EXPECT_EQ(wave->y, -5.0f);
    EXPECT_EQ(count(KIND_GLITCHWAVE), 1);
    bit->instance_destroy();
    h->tick(8);
    EXPECT_EQ(count(KIND_GLITCHWAVE), 1);
    h->tick();
    EXPECT_EQ(count(KIND_GLITCHWAVE), 0);
}

// In the hidden rooms, while haunted, K turns the players into one past self
// that is still drawn in that frame.
TEST_F(GlitchInWorld, TheHauntedKillKeyInHiddenRoomsMakesOnePastSelf) {
    for (int hidden : {75, 76, 77}) {
        SCOPED_TRACE("room " + std::to_string(hidden));
        enterRoom(hidden);
        h->tick(6);
        const int px = static_cast<int>(player()->x);
        _GLOBAL_GHOSTTIMER = 30;
        inworld::press(*h, KEY_K);
        EXPECT_EQ(count(KIND_PLAYER), 0);
        EXPECT_EQ(count(KIND_PASTSELFBIT), 128);
        int linked = 0;
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_PASTSELF) {
                ++linked;
                EXPECT_EQ(static_cast<int>(e->x), px);
            }
        EXPECT_EQ(linked, 1);  // destroyed, yet in the list for this frame's drawing
        h->tick();
        linked = 0;
        for (Entity* e = __quorlsroom->head; e; e = e->next) linked += e->kind == KIND_PASTSELF;
        EXPECT_EQ(linked, 0);
        EXPECT_EQ(count(KIND_PLAYER), 0);
        // With no player left K restarts the room, which brings one back.
        inworld::press(*h, KEY_K);
        h->tick(2);
        EXPECT_EQ(count(KIND_PLAYER), 1);
    }
    // Backspace opens a console here too, whose travel leads out.
    inworld::press(*h, KEY_BACKSPACE);
    h->tick();
    EXPECT_EQ(count(KIND_TERMINAL), 1);
    _GLOBAL_GHOSTTIMER = 0;
}

// Touching the live atlas uploads the player; K then restarts room 74
// with a player again.
TEST_F(GlitchInWorld, TheAtlasTakesThePlayerAndTheKillKeyRestartsRoom74) {
    _GLOBAL_waterfalls = true;
    enterRoom(74);
    ASSERT_EQ(count(KIND_VANTUATLAS), 1);
    h->tick(6);
    Entity* atlas = __quorlsroom->instance_nearest(0, 0, KIND_VANTUATLAS);
    player()->x = atlas->x;
    player()->y = atlas->y;
    h->tick(2);
    EXPECT_EQ(count(KIND_PLAYER), 0);
    EXPECT_EQ(count(KIND_UPLOADSELF), 1);
    h->markOutput();
    harness::SoundCalls sounds;
    inworld::press(*h, KEY_K);
    h->tick(2);
    EXPECT_NE(h->outputSinceMark().find("\t1\n"), std::string::npos);
    EXPECT_TRUE(sounds.started(_GLOBAL_klshk)) << "the restart's sound";
    EXPECT_EQ(count(KIND_PLAYER), 1);
    EXPECT_EQ(count(KIND_UPLOADSELF), 0);

    // Armed, it sprays four uploading bits within 31 pixels on even steps
    // only; each has flown 4 pixels a step since, at most four steps.
    atlas = __quorlsroom->instance_nearest(0, 0, KIND_VANTUATLAS);
    static_cast<obj_VANTUatlas*>(atlas)->armed = 1;
    h->tick();
    // The screen is black, tiles (the floor) included; the trembling figure shows.
    EXPECT_EQ(h->pixel(5, 455), 0xFF000000u);
    EXPECT_EQ(h->pixel(315, 300), 0xFF000000u);
    int lit = 0;
    for (int y = static_cast<int>(atlas->y) - 25; y < atlas->y + 25; ++y)
        for (int x = static_cast<int>(atlas->x) - 25; x < atlas->x + 25; ++x)
            lit += (h->pixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 0);
    // A bit lives 5 steps: over four steps two sprays come, and the spray
    // of the step before them, if there was one, goes.
    const int first = count(KIND_UPLOADINGBIT);
    for (int i = 0; i < 4; ++i) {
        const int before = count(KIND_UPLOADINGBIT);
        h->tick();
        const int made = count(KIND_UPLOADINGBIT) - before;
        EXPECT_TRUE(made == 0 || made == 4 || made == -4) << made;
    }
    const int gained = count(KIND_UPLOADINGBIT) - first;
    EXPECT_TRUE(gained == 4 || gained == 8) << gained;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_UPLOADINGBIT) {
            EXPECT_LE(std::fabs(e->x - atlas->x), 31.0f + 16.0f);
            EXPECT_LE(std::fabs(e->y - atlas->y), 31.0f + 16.0f);
        }

    // Without the waterfalls the figure is absent.
    _GLOBAL_waterfalls = false;
    enterRoom(74);
    EXPECT_EQ(count(KIND_VANTUATLAS), 0);
    Entity* late = add(100, 100, new obj_VANTUatlas(__quorlsroom));
    EXPECT_TRUE(late->destroyed);
}

// The call types its five lines in 234 frames, clears the computing flag on
// the step after, and a held key skips from its sixth step only.
TEST_F(GlitchInWorld, TheCallTypesItsMessageOnceAndThenFreesThePlayer) {
    enterRoom(40);
    h->tick(6);
    _GLOBAL_VANTU = true;
    _GLOBAL_COMPUTING = true;
    auto* call = static_cast<obj_VANTUcall*>(add(0, 0, new obj_VANTUcall(__quorlsroom)));
    EXPECT_FALSE(_GLOBAL_VANTU);
    EXPECT_EQ(call->messageLines[0], "      hi im vantu       ");
    h->tick(36);
    EXPECT_EQ(call->lineIndex, 0);
    EXPECT_EQ(call->typedPosition, 24.0f);
    h->tick();
    EXPECT_EQ(call->lineIndex, 1);
    h->tick(234 - 37);
    EXPECT_EQ(call->lineIndex, 4);
    EXPECT_TRUE(_GLOBAL_COMPUTING);
    h->tick();
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_EQ(call->shownLine, "");
    EXPECT_EQ(call->faceFrame, 0);
    call->instance_destroy();

    // A key held from the start: steps 1 to 5 type normally, the sixth shows the line.
    _GLOBAL_VANTU = true;
    call = static_cast<obj_VANTUcall*>(add(0, 0, new obj_VANTUcall(__quorlsroom)));
    h->pressKey(KEY_Z);
    h->tick(5);
    EXPECT_EQ(call->typedPosition, 8.5f);
    h->tick();
    EXPECT_EQ(call->typedPosition, 17.5f);
    h->releaseKey(KEY_Z);
    h->tick();
    call->instance_destroy();

    // Without the flag it types nothing and frees the player from its second step.
    _GLOBAL_COMPUTING = true;
    call = static_cast<obj_VANTUcall*>(add(0, 0, new obj_VANTUcall(__quorlsroom)));
    EXPECT_EQ(call->shownLine, "");
    h->tick();
    EXPECT_TRUE(_GLOBAL_COMPUTING);
    h->tick();
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    call->instance_destroy();
    h->tick();
}

// After a warp the player is back at depth 0 (the end flash) and K still works.
TEST_F(GlitchInWorld, AfterAWarpThePlayersDepthIsBackToZero) {
    enterRoom(40);
    h->tick(6);
    _GLOBAL_warp = true;
    inworld::press(*h, KEY_A);  // ACTION starts the warp
    h->tick();
    ASSERT_TRUE(_GLOBAL_WARPING);
    EXPECT_EQ(player()->depth, -4);
    inworld::press(*h, KEY_A);  // and ends it
    for (int i = 0; i < 40 && (_GLOBAL_WARPING || count(KIND_COLORSCREEN) > 0); ++i) h->tick();
    EXPECT_FALSE(_GLOBAL_WARPING);
    EXPECT_EQ(count(KIND_COLORSCREEN), 0);
    EXPECT_EQ(player()->depth, 0);
    _GLOBAL_warp = false;
}

// A glitch warp reaches a player whose box meets its eleven columns and rows
// from its own point: made eleven pixels left of the player its last column
// meets the box's first, made twelve left it misses; so above, at fifteen
// and sixteen.
TEST_F(GlitchInWorld, AGlitchWarpReachesAPlayerOnlyWithinItsBox) {
    const struct {
        float dx, dy;
        bool reaches;
    } cases[] = {{-11, 0, true}, {-12, 0, false}, {0, -15, true}, {0, -16, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("warp made at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) +
                     ") from the player");
        enterRoom(40);
        h->tick(6);
        obj_player* p = player();
        ASSERT_NE(p, nullptr);
        add(p->x + c.dx, p->y + c.dy, new obj_glitchwarp(__quorlsroom));
        ss_stopsound(_GLOBAL_nommus);
        h->markOutput();
        h->tick();
        EXPECT_EQ(h->outputSinceMark().find("NOMMUS ELEVEN") != std::string::npos, c.reaches);
    }
}

}  // namespace
