// Doors and gates, the magic block, boats, mines and lasers inside the real
// program, stepped frame by frame with scripted keys. One program per
// process: the tests share one harness and run in order, each entering the
// room it needs and laying out the tiles it needs on a cleared patch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "DoorActions.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "ObjectFactory.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "RoomNavigation.h"
#include "SoundIdsDoors.h"
#include "SoundIdsFanfare.h"
#include "SoundIdsHums.h"
#include "SoundIdsMusic.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/SoundCalls.h"
#include "obj_bigexplosion.h"
#include "obj_dimensiondoor.h"
#include "obj_door.h"
#include "obj_ferry.h"
#include "obj_hookshot.h"
#include "obj_housedoor.h"
#include "obj_instantshot.h"
#include "obj_laserL.h"
#include "obj_laserR.h"
#include "obj_laserbit.h"
#include "obj_magic.h"
#include "obj_magicropelength.h"
#include "obj_mine.h"
#include "obj_pastSelf.h"
#include "obj_pizzatrail.h"
#include "obj_player.h"
#include "obj_ropelength.h"
#include "obj_secretdoor.h"
#include "obj_shinyferry.h"
#include "obj_smallexplosion.h"
#include "obj_spacegate.h"
#include "obj_wordgate.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

constexpr unsigned short LUMP = 4688, EMPTY = 4660, WATER = 4680, WALL = 4661, BLOCK = 4682;

// Marks every pizza slot found (or none), for the shiny boat.
void setPizzasFound(int count) {
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n)
        *PROGRESS_SLOTS[4 + n] = n <= count ? pizzaMarker(n) : 0;
}

using inworld::KIND_PROBE;
using inworld::Probe;

// Frames are read back for the drawing test.
class Traversal : public inworld::GameSuite {
protected:
    void SetUp() override {
        inworld::clearWorldState();
        _GLOBAL_DARKWORLD = false;
        _GLOBAL_PIZZASLEFT = 0;
        setPizzasFound(0);
    }
    void TearDown() override { setPizzasFound(0); }

    static void enterRoom(int target, int entry) {
        if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
        _GLOBAL_COMPUTING = false;
        inworld::changeRoom(*h, target, entry);
    }
    static obj_player* player() { return static_cast<obj_player*>(game->player); }
    static int countOfKind(unsigned short kind) { return __quorlsroom->instance_number(kind); }
    static void destroyAll(unsigned short kind) {
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == kind) e->instance_destroy();
    }
    static void clearPatch(int c0, int c1, int r0, int r1, int floorRow) {
        for (int c = c0; c <= c1; ++c) {
            for (int r = r0; r <= r1; ++r) __quorlsroom->setTile(c, r, EMPTY);
            if (floorRow >= 0) __quorlsroom->setTile(c, floorRow, LUMP);
        }
    }
    static obj_player* newPlayer(float x, float y) {
        destroyAll(KIND_PLAYER);
        auto* p = static_cast<obj_player*>(instance_create(x, y, new obj_player(__quorlsroom)));
        game->player = p;
        return p;
    }
    template <class T>
    static T* make(float x, float y) {
        return static_cast<T*>(instance_create(x, y, new T(__quorlsroom)));
    }
    static std::string outputSinceMark() {
        fflush(stdout);
        return h->outputSinceMark();
    }
};

// ------------------------------------------------------------------ doors

TEST_F(Traversal, ADoorOpensOnActionFromItsFifthStepAndOnlyToAPlayerInside) {
    // Room 10 has no row in the door table: an opening logs and sounds but
    // leaves Game's next room alone.
    const struct {
        int pressStep;
        float playerX;
        bool opens;
    } cases[] = {
        {4, 105, false},  // the grace still runs
        {5, 105, true},   // the step in which it reaches 0 counts
        {5, 109, true},   // the hitbox meets only the column x + 8
        {5, 110, false},  // meets nothing of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("press in step " + std::to_string(c.pressStep) +
                     " at x = " + std::to_string(c.playerX));
        enterRoom(10, 0);
        clearPatch(8, 14, 40, 44, 45);
        newPlayer(c.playerX, 445);
        h->tick(2);
        auto* door = make<obj_door>(100, 440);
        EXPECT_EQ(door->actionGrace, 5);
        h->tick(c.pressStep - 1);
        h->markOutput();
        inworld::press(*h, KEY_A);
        const std::string out = outputSinceMark();
        EXPECT_EQ(out.find("room = 10") != std::string::npos, c.opens);
        EXPECT_EQ(game->nextRoom, 10);
        EXPECT_EQ(ss_islooping(_GLOBAL_hum1), 1) << "every door hums";
        h->releaseKey(KEY_A);
        h->tick();
    }
}

TEST_F(Traversal, DoorsLeadByTheirTablesAndNotWhileWarping) {
    // Room 2's house door goes to room 3 at 0, logging its line first.
    enterRoom(2, 0);
    clearPatch(8, 14, 40, 44, 45);
    destroyAll(KIND_DOOR);
    destroyAll(KIND_HOUSEDOOR);
    newPlayer(105, 445);
    make<obj_housedoor>(100, 440);
    h->tick(6);
    h->markOutput();
    inworld::press(*h, KEY_A);
    const std::string opened = outputSinceMark();
    const size_t logged = opened.find("DO THE DOOR\n");
    ASSERT_NE(logged, std::string::npos);
    EXPECT_NE(opened.find("room = 2\n", logged), std::string::npos);
    EXPECT_EQ(game->nextRoom, 3);
    EXPECT_EQ(game->entryPosition, 0);
    h->releaseKey(KEY_A);
    h->tick(2);
    EXPECT_EQ(room, 3);

    // While a warp is under way (the player held at a computer, so it
    // does not end the warp) ACTION opens nothing.
    enterRoom(40, 0);
    newPlayer(65, 445);
    h->tick(6);
    _GLOBAL_WARPING = true;
    _GLOBAL_COMPUTING = true;
    h->markOutput();
    inworld::press(*h, KEY_A);
    h->releaseKey(KEY_A);
    h->tick();
    EXPECT_EQ(outputSinceMark().find("room = "), std::string::npos);
    EXPECT_EQ(game->nextRoom, 40);
    _GLOBAL_WARPING = false;
    _GLOBAL_COMPUTING = false;

    // The press that ends a warp re-arms the grace, so it opens no door:
    // a warp begun one pixel short of room 40's door, one pixel right, lands
    // on the door.
    enterRoom(40, 0);
    clearPatch(2, 12, 38, 44, 45);
    destroyAll(KIND_DOOR);
    obj_player* p = newPlayer(59, 445);
    make<obj_door>(60, 440);  // after the player: it steps after the warp's end
    h->tick(6);
    _GLOBAL_warp = true;
    inworld::tap(*h, KEY_A);
    ASSERT_TRUE(_GLOBAL_WARPING);
    inworld::press(*h, KEY_RIGHT);
    h->markOutput();
    inworld::press(*h, KEY_A);
    h->releaseKey(KEY_A);
    EXPECT_FALSE(_GLOBAL_WARPING);
    EXPECT_EQ(p->x, 62.0f);
    EXPECT_EQ(outputSinceMark().find("room = "), std::string::npos);
    EXPECT_EQ(game->nextRoom, 40);
    _GLOBAL_warp = false;
    h->tick();
}

// The lines of a log that doors print.
std::string doorLines(const std::string& log) {
    std::istringstream in(log);
    std::string kept, line;
    while (std::getline(in, line))
        if (line == "DO THE DOOR" || line.rfind("room = ", 0) == 0) kept += line + "\n";
    return kept;
}

// Each kind of door logs its own lines when it opens (the secret door none)
// and leads on by its own table; room 40 is in the door's and the secret
// door's tables, not the house door's.
TEST_F(Traversal, EachDoorLogsItsOwnLinesOnOpening) {
    const struct {
        const char* name;
        unsigned short kind;
        const char* log;
        int nextRoom, entry;
    } cases[] = {
        {"door", KIND_DOOR, "room = 40\n", 39, 1},
        {"house door", KIND_HOUSEDOOR, "DO THE DOOR\nroom = 40\n", 40, 0},
        {"secret door", KIND_SECRETDOOR, "", 42, 0},
    };
    _GLOBAL_waterfalls = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterRoom(40, 0);
        clearPatch(8, 14, 40, 44, 45);
        for (unsigned short kind : {KIND_DOOR, KIND_HOUSEDOOR, KIND_SECRETDOOR}) destroyAll(kind);
        newPlayer(105, 445);
        instance_create(100, 440, createObjectOfKind(c.kind, __quorlsroom));
        h->tick(6);
        game->entryPosition = 0;
        ss_stopsound(_GLOBAL_activate);
        harness::SoundCalls sounds;
        h->markOutput();
        inworld::press(*h, KEY_A);
        EXPECT_EQ(doorLines(outputSinceMark()), c.log);
        EXPECT_TRUE(sounds.started(_GLOBAL_activate));
        EXPECT_EQ(game->nextRoom, c.nextRoom);
        EXPECT_EQ(game->entryPosition, c.entry);
        h->tick();
    }
}

// A door reaches the player whose box meets its rows y + 2 to y + 8: a
// player standing on row 42 (box 410 to 419) opens a door at y = 402 or
// y = 417, not one at y = 401 or y = 418.
TEST_F(Traversal, ADoorOpensOnlyToAPlayerWhoseBoxMeetsItsRows) {
    const struct {
        float doorY;
        bool opens;
    } cases[] = {{402.0f, true}, {401.0f, false}, {417.0f, true}, {418.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("door at y = " + std::to_string(c.doorY));
        enterRoom(10, 0);
        clearPatch(8, 14, 36, 44, 42);
        newPlayer(105, 415);
        h->tick(2);
        make<obj_door>(100, c.doorY);
        h->tick(4);
        h->markOutput();
        inworld::press(*h, KEY_A);
        h->releaseKey(KEY_A);
        EXPECT_EQ(outputSinceMark().find("room = 10") != std::string::npos, c.opens);
        h->tick();
    }
}

// The secret door by the waterfalls keeps the doors' grace: room 40's
// leads to room 42 on ACTION from its fifth step on, not before.
TEST_F(Traversal, TheSecretDoorOpensOnActionFromItsFifthStep) {
    for (int pressStep : {4, 5}) {
        SCOPED_TRACE("press in step " + std::to_string(pressStep));
        enterRoom(40, 0);
        _GLOBAL_waterfalls = true;
        clearPatch(8, 14, 40, 44, 45);
        newPlayer(105, 445);
        h->tick(2);
        make<obj_secretdoor>(100, 440);
        h->tick(pressStep - 1);
        inworld::press(*h, KEY_A);
        h->releaseKey(KEY_A);
        h->tick(2);
        EXPECT_EQ(room, pressStep == 5 ? 42 : 40);
        _GLOBAL_waterfalls = false;
    }
}

TEST_F(Traversal, NoDoorsAtStoryCounterFourButTheSecretDoorByTheWaterfalls) {
    enterRoom(40, 0);
    _GLOBAL_PIZZASLEFT = 4;
    _GLOBAL_waterfalls = true;
    EXPECT_EQ(make<obj_door>(100, 440)->destroyed, 1);
    EXPECT_EQ(make<obj_housedoor>(120, 440)->destroyed, 1);
    EXPECT_EQ(make<obj_secretdoor>(140, 440)->destroyed, 0);
    _GLOBAL_PIZZASLEFT = 0;
    EXPECT_EQ(make<obj_door>(100, 440)->destroyed, 0);
    _GLOBAL_waterfalls = false;
    EXPECT_EQ(make<obj_secretdoor>(140, 440)->destroyed, 1);
    _GLOBAL_waterfalls = true;
}

TEST_F(Traversal, TheAmbientVolumesFollowTheDistanceToThePlayer) {
    enterRoom(40, 0);
    destroyAll(KIND_PLAYER);
    h->tick();
    auto* door = make<obj_door>(100, 100);
    // With no player distance_to_object answers 0, which is not "on the spot".
    for (AmbientCurve curve :
         {AmbientCurve::Door, AmbientCurve::SecretDoor, AmbientCurve::Gate, AmbientCurve::Trail})
        EXPECT_EQ(ambient_volume(curve, door), 0.0f);
    obj_player* p = newPlayer(100, 100);
    const struct {
        AmbientCurve curve;
        float d;
        float volume;
    } cases[] = {
        // clang-format off
        {AmbientCurve::Door, 0, 9000},        {AmbientCurve::Door, 100, 8000},
        {AmbientCurve::Door, 899.95f, 0},     {AmbientCurve::Door, 1000, 0},
        {AmbientCurve::SecretDoor, 0, 8000},  {AmbientCurve::SecretDoor, 10.5f, 7475},
        {AmbientCurve::SecretDoor, 160, 0},   {AmbientCurve::SecretDoor, 200, 0},
        {AmbientCurve::Gate, 0, 9000},        {AmbientCurve::Gate, 100.5f, 8497.5f},
        {AmbientCurve::Gate, 2000, 0},        {AmbientCurve::Trail, 0, 10000},
        {AmbientCurve::Trail, 50.5f, 4950},   {AmbientCurve::Trail, 100, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        p->x = 100 + c.d;
        EXPECT_EQ(ambient_volume(c.curve, door), c.volume)
            << static_cast<int>(c.curve) << " at " << c.d;
    }

    // Each object sets its own track in its own rooms; blocked by a warp
    // they leave it alone, except the house door of room 24 (silenced) and
    // the pizza trail (never blocked).
    struct Row {
        int room;
        unsigned short kind;
        double* track;
        float expected, whileWarping;
    };
    const Row rows[] = {
        {28, KIND_DOOR, &_GLOBAL_xpillpops, 8000, 1234},
        {20, KIND_DOOR, &_GLOBAL_xsciencehymn, 8000, 1234},
        {40, KIND_DOOR, &_GLOBAL_xsciencehymn, 8000, 1234},
        {24, KIND_HOUSEDOOR, &_GLOBAL_xpillpops, 8000, 0},
        {43, KIND_HOUSEDOOR, &_GLOBAL_xroroomsoms, 8000, 1234},
        {32, KIND_HOUSEDOOR, &_GLOBAL_xwordbirds, 8000, 1234},
        {40, KIND_SECRETDOOR, &_GLOBAL_xparents, 3000, 1234},
        {32, KIND_WORDGATE, &_GLOBAL_xsciencehymn, 8500, 1234},
        {34, KIND_SPACEGATE, &_GLOBAL_xsciencehymn, 8500, 1234},
        {3, KIND_PIZZATRAIL, &_GLOBAL_xstrangeclimes, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("room " + std::to_string(r.room) + " kind " + std::to_string(r.kind));
        enterRoom(r.room, 0);
        destroyAll(KIND_PLAYER);
        Entity* source = nullptr;
        switch (r.kind) {
            case KIND_DOOR: source = make<obj_door>(100, 100); break;
            case KIND_HOUSEDOOR: source = make<obj_housedoor>(100, 100); break;
            case KIND_SECRETDOOR: source = make<obj_secretdoor>(100, 100); break;
            case KIND_WORDGATE: source = make<obj_wordgate>(100, 100); break;
            case KIND_SPACEGATE: source = make<obj_spacegate>(100, 100); break;
            default: source = make<obj_pizzatrail>(100, 100); break;
        }
        newPlayer(200, 100);
        ss_setvol(*r.track, 1234);
        EXPECT_TRUE(apply_ambient(source, nullptr));
        EXPECT_FLOAT_EQ(ss_getvol(*r.track), r.expected);
        ss_setvol(*r.track, 1234);
        _GLOBAL_WARPING = true;
        apply_ambient(source, nullptr);
        _GLOBAL_WARPING = false;
        EXPECT_FLOAT_EQ(ss_getvol(*r.track), r.whileWarping);
    }
    // A gate in a room that is neither of its two does nothing.
    enterRoom(40, 0);
    EXPECT_FALSE(apply_ambient(make<obj_wordgate>(100, 100), nullptr));
}

// A door is drawn where it stands: its cell changes when it goes away.
TEST_F(Traversal, TheStartRoomsDoorIsDrawn) {
    enterRoom(2, 0);
    h->tick(2);
    auto cell = [] {
        std::vector<uint32_t> pixels;
        for (int y = 442; y < 449; ++y)
            for (int x = 272; x < 279; ++x) pixels.push_back(h->pixel(x, y));
        return pixels;
    };
    const std::vector<uint32_t> withDoor = cell();
    destroyAll(KIND_DOOR);
    h->tick(2);
    EXPECT_NE(cell(), withDoor);
}

// ------------------------------------------------------------ magic block

TEST_F(Traversal, AMagicBlockRisesSixtyPixelsLayingLinksAndBecomesTheRoomsTile) {
    const struct {
        int room;
        unsigned short tile;
        const char* line;
    } cases[] = {
        {2, WALL, "Placing center interior wall."},
        {10, BLOCK, "Placing \"BLOCK\""},
        {28, LUMP, "Placing lump."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        enterRoom(c.room, 9);
        clearPatch(10, 14, 20, 44, 45);
        auto* block = make<obj_magic>(120, 400);
        EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "MAGIC");
        EXPECT_EQ(block->life, 60);
        h->tick(59);
        EXPECT_EQ(block->y, 341.0f);
        EXPECT_EQ(countOfKind(KIND_MAGICROPELENGTH), 5) << "a link every ten steps";
        EXPECT_EQ(ss_islooping(_GLOBAL_hum2), 1);
        h->markOutput();
        h->tick();
        EXPECT_EQ(block->destroyed, 1);
        EXPECT_EQ(countOfKind(KIND_MAGICROPELENGTH), 0)
            << "the sixth link and the others go with the block";
        EXPECT_EQ(__quorlsroom->getTile(12, 34), c.tile) << "six cells above its start";
        EXPECT_NE(outputSinceMark().find(c.line), std::string::npos);
        EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "WALKING");
        EXPECT_EQ(ss_isplaying(_GLOBAL_hum2), 0);
    }
}

TEST_F(Traversal, AMagicBlockStopsOneFreeRowUnderACeiling) {
    const struct {
        int ceilingRow;
        float topY;
    } cases[] = {
        {34, 360},  // a free row between it and the ceiling
        {39, 400},  // directly above: blocked in its first step
        {38, 400},  // one row higher: blocked as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ceiling in row " + std::to_string(c.ceilingRow));
        enterRoom(40, 0);
        clearPatch(10, 14, 20, 44, 45);
        __quorlsroom->setTile(12, c.ceilingRow, LUMP);
        auto* block = make<obj_magic>(120, 400);
        for (int i = 0; i < 61 && !block->destroyed; ++i) h->tick();
        EXPECT_EQ(block->y, c.topY);
        EXPECT_EQ(__quorlsroom->getTile(12, static_cast<int>(c.topY) / 10), BLOCK);
    }
    // A ceiling over the next column does not stop it: it looks only above its own cell.
    enterRoom(40, 0);
    clearPatch(10, 14, 20, 44, 45);
    __quorlsroom->setTile(13, 34, LUMP);
    auto* free = make<obj_magic>(120, 400);
    for (int i = 0; i < 61 && !free->destroyed; ++i) h->tick();
    EXPECT_LT(free->y, 360.0f);
    // A link made inside a solid tile vanishes at once.
    __quorlsroom->setTile(5, 5, LUMP);
    EXPECT_EQ(make<obj_magicropelength>(52, 52)->destroyed, 1);
    EXPECT_EQ(make<obj_magicropelength>(52, 72)->destroyed, 0);
}

TEST_F(Traversal, AMagicBlockCarriesThePlayerAndLeavesItOnTheNewTile) {
    enterRoom(40, 0);
    clearPatch(10, 14, 20, 44, 45);
    obj_player* p = newPlayer(125, 445);
    h->tick(6);
    _GLOBAL_magic = true;
    inworld::tap(*h, KEY_A);
    ASSERT_EQ(countOfKind(KIND_MAGIC), 1);
    EXPECT_EQ(p->travel, 1);
    EXPECT_EQ(p->jump, 1);
    inworld::tap(*h, KEY_A);  // no second block while one rises
    EXPECT_EQ(countOfKind(KIND_MAGIC), 1);
    h->tick(60);
    EXPECT_EQ(countOfKind(KIND_MAGIC), 0);
    EXPECT_EQ(__quorlsroom->getTile(12, 38), BLOCK);
    EXPECT_EQ(p->x, 125.0f);
    EXPECT_EQ(p->y + 5, 380.0f) << "standing on the new tile";
    EXPECT_EQ(p->travel, 0);
    EXPECT_EQ(p->jump, 0);
    h->tick(5);
    EXPECT_EQ(p->y + 5, 380.0f);
    EXPECT_EQ(p->falling, 0);

    // A player a pixel under the block's box is not taken up (the block
    // rises a pixel before it looks).
    clearPatch(10, 14, 20, 44, 45);
    auto* block = make<obj_magic>(120, 300);
    p = newPlayer(125, static_cast<float>(310 - p->hitbox.top));
    const float below = p->y;
    h->tick();
    EXPECT_GT(p->y, below) << "fell on instead";
    EXPECT_EQ(p->jump, 0);
    block->instance_destroy();
    h->tick();

    // A player held by a ghost is not carried.
    p = newPlayer(125, 445);
    clearPatch(10, 14, 20, 44, 45);
    p->ghost = 1;
    make<obj_magic>(120, 440);
    h->tick(10);
    EXPECT_EQ(p->y, 445.0f);
    p->ghost = 0;
}

// ------------------------------------------------------------------ boats

TEST_F(Traversal, ABoatSinksToTheFloorOrWaterAndFloatsThere) {
    enterRoom(40, 9);
    clearPatch(10, 14, 20, 44, 45);
    __quorlsroom->setTile(13, 45, WATER);
    auto* dry = make<obj_ferry>(100, 400);
    auto* wet = make<obj_ferry>(130, 430);
    h->tick(10);
    EXPECT_EQ(dry->y, 410.0f);
    EXPECT_EQ(wet->y, 440.0f);
    h->tick(40);
    EXPECT_EQ(dry->y, 440.0f);
    EXPECT_EQ(wet->y, 440.0f);
    EXPECT_EQ(dry->moving, 0);
}

// A boat's hull rests on what lies under any pixel from x + 1 to x + 9:
// at x = 138 the floor's last column (130 to 139) still holds it up.
TEST_F(Traversal, ABoatRestsOnAFloorUnderItsHullsFirstPixel) {
    const struct {
        float x;
        bool rests;
    } cases[] = {{138, true}, {140, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("boat at x = " + std::to_string(c.x));
        enterRoom(40, 9);
        clearPatch(10, 16, 20, 46, 47);
        for (int column = 10; column <= 13; ++column) __quorlsroom->setTile(column, 45, LUMP);
        auto* boat = make<obj_ferry>(c.x, 440);
        h->tick(3);
        EXPECT_EQ(boat->y == 440.0f, c.rests) << "y = " << boat->y;
    }
}

TEST_F(Traversal, ABoatSailsAtItsRoomsSpeedWithItsRoomsFanfareAndStopsAtAWall) {
    const struct {
        int room;
        float speed;
        double pitches[3];
    } cases[] = {
        {10, 4, {1.4, 1.6, 1.8}},
        {20, 2, {1.0, 1.2, 1.4}},
        {17, 6, {2.2, 2.4, 2.6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        enterRoom(c.room, 9);
        clearPatch(2, 29, 38, 44, 45);
        __quorlsroom->setTile(25, 44, WALL);
        ss_stopsound(_GLOBAL_fanfare);
        auto* boat = make<obj_ferry>(40, 440);
        obj_player* p = newPlayer(45, 445);  // on the deck
        h->tick(2);
        EXPECT_EQ(boat->occupied, 1);
        EXPECT_EQ(p->travel, 1);
        EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "FERRY");
        const float x0 = boat->x;
        h->tick();
        EXPECT_EQ(boat->x - x0, c.speed);
        EXPECT_EQ(p->x, boat->x + 5);
        EXPECT_EQ(p->y, boat->y + 4);
        const double freq = ss_getfreq(_GLOBAL_fanfare);
        bool known = false;
        for (double k : c.pitches)
            known = known || std::fabs(freq - std::floor(k * _GLOBAL_fanfareFreq)) < 1;
        EXPECT_TRUE(known) << freq << " Hz against a base of " << _GLOBAL_fanfareFreq;
        h->tick(120);
        EXPECT_GE(boat->x + 12, 250.0f) << "stopped with the wall at its bow";
        EXPECT_LT(boat->x + 12 - c.speed, 250.0f);
        const float stopped = boat->x;
        h->tick(5);
        EXPECT_EQ(boat->x, stopped);
        EXPECT_EQ(p->x, boat->x + 5);
        EXPECT_EQ(p->travel, 1);
    }
}

TEST_F(Traversal, ABoatWrapsInRoomFortyTwoAndDriftsInRoomEighteen) {
    enterRoom(42, 9);
    clearPatch(0, 31, 38, 44, 45);
    auto* boat = make<obj_ferry>(300, 440);
    obj_player* p = newPlayer(305, 445);
    for (int i = 0; i < 20 && boat->x >= 100; ++i) h->tick();
    EXPECT_LT(boat->x, 20.0f) << "back at the left";
    EXPECT_EQ(p->x, boat->x + 5);
    EXPECT_EQ(room, 42);

    // Room 18: an ordinary boat neither sails nor launches anything.
    enterRoom(18, 9);
    clearPatch(2, 29, 38, 44, 45);
    auto* still = make<obj_ferry>(100, 440);
    p = newPlayer(105, 445);
    h->tick(30);
    EXPECT_EQ(still->x, 100.0f);
    inworld::tap(*h, KEY_A);
    h->tick();
    EXPECT_EQ(countOfKind(KIND_HOOKSHOT), 0);
    EXPECT_EQ(p->travel, 1) << "held on a boat that goes nowhere";
    // With no room to go back to (the ride in room 42 may have left one), the
    // kill key restarts this room.
    _GLOBAL_ROOMS.clear();
    _GLOBAL_POSITIONS.clear();
    h->markOutput();
    inworld::tap(*h, KEY_K);
    EXPECT_NE(outputSinceMark().find("room restart()"), std::string::npos)
        << "the kill key still frees it";
    h->tick(2);

    // A room rebuilt for a boat arrival after a wrap through its left edge
    // (a death or the kill key there) has no edge to bring a boat in by:
    // the player starts at the entry-0 marker instead of nowhere.
    _GLOBAL_LEFT = true;
    _GLOBAL_UP = _GLOBAL_DOWN = false;
    _GLOBAL_y = 444;
    enterRoom(18, 6);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->x, 45.0f);
    _GLOBAL_LEFT = false;

    // Only with all 44 pizzas is there a shiny boat.
    setPizzasFound(43);
    enterRoom(18, 0);
    EXPECT_EQ(countOfKind(KIND_SHINYFERRY), 0);
    setPizzasFound(44);
    enterRoom(18, 0);
    ASSERT_EQ(countOfKind(KIND_SHINYFERRY), 1);
    Entity* shiny = __quorlsroom->instance_nearest(0, 0, KIND_SHINYFERRY);
    const float x0 = shiny->x;
    h->tick(40);
    EXPECT_FLOAT_EQ(shiny->x, x0 + 10);
    p = player();
    EXPECT_EQ(p->x, shiny->x + 5);
    EXPECT_EQ(p->travel, 1);
    const double freq = ss_getfreq(_GLOBAL_fanfare);
    bool known = false;
    for (double k : {0.2, 0.4, 0.6})
        known = known || std::fabs(freq - std::floor(k * _GLOBAL_fanfareFreq)) < 1;
    EXPECT_TRUE(known) << freq;
    // The pizza hunt's end stops it; the player stays seated.
    instance_create(0, 0, createObjectOfKind(KIND_PIZZAEND, __quorlsroom));
    const float x1 = shiny->x;
    h->tick(10);
    EXPECT_EQ(shiny->x, x1);
    EXPECT_EQ(p->x, shiny->x + 5);
    // Over neither water nor ground it stays up: here it does not sink.
    for (int c = static_cast<int>(shiny->x + 1) / 10; c <= static_cast<int>(shiny->x + 9) / 10; ++c)
        for (int r = static_cast<int>(shiny->y + 7) / 10; r <= static_cast<int>(shiny->y + 10) / 10;
             ++r)
            __quorlsroom->setTile(c, r, EMPTY);
    const float y1 = shiny->y;
    h->tick(5);
    EXPECT_EQ(shiny->y, y1);
}

// A boat floats while its hull's box (x + 1 to x + 9, y + 7 to y + 10)
// meets ground anywhere, and sinks a pixel a step where it meets none. Each
// pair puts the one solid cell at the box's first column or row, then a
// pixel past it.
TEST_F(Traversal, ABoatFloatsWhileItsHullMeetsGround) {
    const struct {
        const char* what;
        float x, y;
        int column, row;
        bool floats;
    } cases[] = {
        {"ground under its first column", 18, 440, 1, 45, true},
        {"ground a pixel left of it", 19, 440, 1, 45, false},
        {"ground in its first row", 100, 432, 10, 43, true},
        {"ground a pixel above it", 100, 433, 10, 43, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 9);
        clearPatch(0, 20, 30, 46, 47);
        __quorlsroom->setTile(c.column, c.row, LUMP);
        auto* boat = make<obj_ferry>(c.x, c.y);
        h->tick();
        EXPECT_EQ(boat->y == c.y, c.floats) << "y = " << boat->y;
        destroyAll(KIND_FERRY);
    }
}

// A resting boat takes aboard a player whose box meets its deck, x + 1 to x + 9.
TEST_F(Traversal, ABoatTakesAboardOnlyAPlayerItsDeckMeets) {
    const struct {
        const char* what;
        int beyond;  // the player's box's first column less the boat's x
        bool boards;
    } cases[] = {
        {"a pixel right of the deck", 10, false},
        {"meeting the deck's last column", 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 9);
        clearPatch(2, 29, 30, 44, 45);
        __quorlsroom->setTile(14, 44, WALL);  // keeps it from sailing far
        make<obj_ferry>(100, 440);
        obj_player* p = newPlayer(0, 445);
        p->x = static_cast<float>(100 + c.beyond - p->hitbox.left);
        h->tick(2);
        EXPECT_EQ(p->travel == 1, c.boards);
        destroyAll(KIND_FERRY);
        h->tick();
    }
}

TEST_F(Traversal, ABoatSpawnPointMakesItsBoatOnlyAtItsEntryPosition) {
    setPizzasFound(44);  // or the shiny boat would leave at once
    const struct {
        unsigned short code;
        int entry;
        unsigned short boat;
    } points[] = {
        {KIND_FERRY1, 0, KIND_FERRY},
        {KIND_FERRY2, 1, KIND_FERRY},
        {KIND_SHINYFERRY1, 0, KIND_SHINYFERRY},
    };
    enterRoom(40, 9);
    clearPatch(8, 14, 40, 44, 45);
    destroyAll(KIND_FERRY);
    destroyAll(KIND_SHINYFERRY);
    for (const auto& pt : points) {
        for (int entry : {0, 1, 2}) {
            SCOPED_TRACE("room-file code " + std::to_string(pt.code) + " entered at " +
                         std::to_string(entry));
            game->entryPosition = entry;  // as if the room were loading for it
            Entity* point = instance_create(100, 440, createObjectOfKind(pt.code, __quorlsroom));
            game->entryPosition = 9;
            const bool serves = entry == pt.entry;
            EXPECT_EQ(point->destroyed, serves ? 0 : 1);
            EXPECT_EQ(countOfKind(pt.boat), serves ? 1 : 0);
            if (serves) {
                Entity* boat = __quorlsroom->instance_nearest(0, 0, pt.boat);
                ASSERT_NE(boat, nullptr);
                EXPECT_EQ(boat->x, 100.0f);
                EXPECT_EQ(boat->y, 440.0f);
            }
            destroyAll(pt.boat);
        }
    }
}

TEST_F(Traversal, AWarpStartedAboardStopsTheBoat) {
    enterRoom(40, 9);
    clearPatch(2, 29, 30, 44, 45);
    auto* boat = make<obj_ferry>(40, 440);
    newPlayer(45, 445);
    h->tick(5);
    ASSERT_EQ(boat->moving, 1);
    ASSERT_GT(boat->x, 40.0f) << "sailing";
    _GLOBAL_warp = true;
    inworld::tap(*h, KEY_A);
    ASSERT_TRUE(_GLOBAL_WARPING);
    const float stopped = boat->x;
    h->tick(10);
    EXPECT_EQ(boat->moving, 0);
    EXPECT_EQ(boat->x, stopped);
    inworld::tap(*h, KEY_A);  // ends the warp where it began
    _GLOBAL_warp = false;
}

// Away from room 18 the shiny boat is the boat, but for its sinking.
TEST_F(Traversal, AShinyBoatElsewhereSinksUntouchedThenSailsAndStopsAtAWall) {
    setPizzasFound(44);
    enterRoom(10, 9);
    clearPatch(2, 29, 30, 44, 45);
    __quorlsroom->setTile(25, 44, WALL);
    obj_player* p = newPlayer(45, 445);
    h->tick(2);
    ss_stopsound(_GLOBAL_fanfare);
    auto* boat = make<obj_shinyferry>(40, 425);
    ASSERT_EQ(boat->destroyed, 0);
    h->tick(10);
    EXPECT_EQ(boat->y, 435.0f) << "a pixel a step";
    EXPECT_EQ(p->travel, 0) << "no rider taken while sinking";
    EXPECT_EQ(boat->occupied, 0);
    for (int i = 0; i < 10 && !p->travel; ++i) h->tick();
    EXPECT_EQ(boat->y, 440.0f) << "resting on the floor";
    ASSERT_EQ(boat->occupied, 1) << "took the player aboard once it stopped sinking";
    const float x0 = boat->x;
    h->tick();
    EXPECT_EQ(boat->x - x0, 4.0f) << "room 10's speed";
    EXPECT_EQ(p->x, boat->x + 5);
    EXPECT_EQ(p->y, boat->y + 4);
    const double freq = ss_getfreq(_GLOBAL_fanfare);
    bool known = false;
    for (double k : {1.4, 1.6, 1.8})
        known = known || std::fabs(freq - std::floor(k * _GLOBAL_fanfareFreq)) < 1;
    EXPECT_TRUE(known) << freq;
    h->tick(60);
    EXPECT_GE(boat->x + 12, 250.0f) << "stopped with the wall at its bow";
    EXPECT_LT(boat->x + 12 - 4, 250.0f);
}

TEST_F(Traversal, ActionAboardLaunchesTheRidersToolFromTheDeck) {
    const struct { bool magic, bombs; } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magic ? "magic" : "hookshot and mine");
        enterRoom(40, 9);
        clearPatch(2, 29, 10, 44, 45);
        __quorlsroom->setTile(14, 44, WALL);  // the boat stops before it
        auto* boat = make<obj_ferry>(100, 440);
        obj_player* p = newPlayer(105, 445);
        h->tick(30);
        const float atWall = boat->x;
        h->tick();
        ASSERT_EQ(boat->x, atWall) << "stopped at the wall";
        _GLOBAL_magic = c.magic;
        _GLOBAL_bombs = c.bombs;
        const int cell = cell_origin(boat->x);
        inworld::tap(*h, KEY_A);
        _GLOBAL_magic = _GLOBAL_bombs = false;
        if (c.magic) {
            Entity* block = __quorlsroom->instance_nearest(0, 0, KIND_MAGIC);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->x, cell + 10.0f) << "in the next cell to the right";
            EXPECT_EQ(p->x, cell + 15.0f);
            EXPECT_LT(p->y, 440.0f) << "the block lifts the player";
            EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "MAGIC") << "the block's create says so";
        } else {
            Entity* hook = __quorlsroom->instance_nearest(0, 0, KIND_HOOKSHOT);
            ASSERT_NE(hook, nullptr);
            EXPECT_EQ(static_cast<int>(hook->x) % 10, 5)
                << "from the middle of the player's column";
            EXPECT_EQ(p->x, hook->x);
            EXPECT_EQ(countOfKind(KIND_MINE), 1);
        }
        h->tick(70);
    }
}

// Rising on a block past a boat parked on a ledge, the rider still travels
// by magic (a ferry ride would pick another exit at an edge): the boat's hull
// ends a pixel short of its feet, x - 2 to x + 2.
TEST_F(Traversal, ARiderRisingPastAParkedBoatTravelsByMagic) {
    enterRoom(40, 9);
    clearPatch(10, 20, 10, 44, 45);
    __quorlsroom->setTile(14, 41, LUMP);  // the ledge
    auto* boat = make<obj_ferry>(143, 400);  // its hull: x 144 to 152, y 407 to 409
    obj_player* p = newPlayer(155, 445);
    h->tick(6);
    _GLOBAL_magic = true;
    inworld::tap(*h, KEY_A);
    _GLOBAL_magic = false;
    ASSERT_EQ(countOfKind(KIND_MAGIC), 1);
    ASSERT_EQ(p->x, 155.0f) << "feet from x = 153";
    for (int i = 0; i < 50; ++i) {
        h->tick();
        EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "MAGIC") << "y = " << p->y;
    }
    EXPECT_EQ(boat->y, 400.0f) << "parked";
    EXPECT_LT(p->y, 400.0f) << "rose past it";
    h->tick(20);
}

// A rider lifted off the deck under an island can walk back off the block
// stack: it falls onto the boat, which waited a column to the left, and the
// boat takes it aboard again and sails on.
TEST_F(Traversal, ABoatTakesBackARiderWhoFallsOffTheBlocksItLaunched) {
    enterRoom(40, 9);
    clearPatch(2, 29, 10, 44, -1);
    for (int c = 2; c <= 29; ++c) __quorlsroom->setTile(c, 45, WATER);
    for (int c = 14; c <= 16; ++c) __quorlsroom->setTile(c, 30, LUMP);  // the island overhead
    auto* boat = make<obj_ferry>(100, 440);
    obj_player* p = newPlayer(105, 445);
    for (int i = 0; i < 60 && boat->x < 130; ++i) h->tick();
    ASSERT_EQ(cell_origin(boat->x), 130);
    _GLOBAL_magic = true;
    inworld::tap(*h, KEY_A);
    h->tick(65);
    ASSERT_EQ(__quorlsroom->getTile(14, 38), BLOCK);
    inworld::tap(*h, KEY_A);  // a second block, stopped under the island
    h->tick(65);
    _GLOBAL_magic = false;
    ASSERT_EQ(__quorlsroom->getTile(14, 32), BLOCK);
    ASSERT_EQ(p->y + 5, 320.0f) << "standing under the island";
    const float waited = boat->x;
    EXPECT_EQ(boat->moving, 0);

    inworld::hold(*h, KEY_LEFT, 9);  // off the block's left edge
    for (int i = 0; i < 120 && player() == p && !p->travel; ++i) h->tick();
    ASSERT_EQ(player(), p) << "not drowned";
    ASSERT_EQ(p->travel, 1) << "aboard again";
    h->tick(20);
    EXPECT_GT(boat->x, waited + 20) << "and sailing on";
    EXPECT_EQ(p->x, boat->x + 5);
}

// With every pizza found, the boat's rider goes on to each next room's
// entry-0 marker, where a boat waits under it, instead of arriving by boat.
TEST_F(Traversal, TheShinyRideArrivesAtEachNextMarkerOnABoat) {
    setPizzasFound(44);
    enterRoom(8, 9);
    ASSERT_EQ(countOfKind(KIND_SHINYFERRY), 1);
    newPlayer(35, 445);  // onto the waiting boats
    for (int i = 0; i < 300 && room == 8; ++i) h->tick();
    ASSERT_EQ(room, 9);
    EXPECT_EQ(game->entryPosition, 0);
    h->tick(3);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->travel, 1) << "aboard the boat at the marker";
    EXPECT_EQ(countOfKind(KIND_SHINYFERRY), 1);
    for (int i = 0; i < 300 && room == 9; ++i) h->tick();
    EXPECT_EQ(room, 10);
    EXPECT_EQ(game->entryPosition, 0);
}

// ----------------------------------------------------------- mines

TEST_F(Traversal, AMineSinksAndOnItsFortyFifthStepBlowsACrossAndBreaksItsTile) {
    enterRoom(40, 9);
    clearPatch(2, 29, 20, 44, 45);
    destroyAll(KIND_PLAYER);
    auto* falling = make<obj_mine>(55, 300);  // over empty space
    auto* grounded = make<obj_mine>(125, 448);
    make<obj_mine>(205, 448);  // over the wall tile set below
    __quorlsroom->setTile(20, 45, WALL);
    EXPECT_EQ(ss_isplaying(_GLOBAL_hum4), 1);
    h->tick(44);
    EXPECT_EQ(falling->y, 344.0f) << "a pixel a step without limit";
    EXPECT_EQ(grounded->y, 453.0f) << "five pixels into the ground";
    EXPECT_EQ(countOfKind(KIND_BIGEXPLOSION), 0);
    h->tick();
    EXPECT_EQ(countOfKind(KIND_MINE), 0);
    EXPECT_EQ(countOfKind(KIND_BIGEXPLOSION), 15) << "five around each mine";
    EXPECT_EQ(countOfKind(KIND_SMALLEXPLOSION), 2) << "one at each tile found under a mine";
    EXPECT_EQ(__quorlsroom->getTile(12, 45), EMPTY) << "a lump breaks";
    EXPECT_EQ(__quorlsroom->getTile(20, 45), WALL) << "a wall stays";
    // The plus around the grounded mine's point, its arms by their places.
    const struct {
        float dx, dy;
        const char* arm;
    } plus[] = {
        {-5, -15, "UP"}, {-5, 5, "DOWN"}, {-15, -5, "LEFT"}, {5, -5, "RIGHT"}, {-5, -5, "CENTER"}};
    for (const auto& f : plus) {
        bool found = false;
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_BIGEXPLOSION && e->x == 125 + f.dx && e->y == 453 + f.dy)
                found = found || static_cast<obj_bigexplosion*>(e)->arm == f.arm;
        EXPECT_TRUE(found) << f.arm;
    }
    h->tick(3);
    EXPECT_EQ(countOfKind(KIND_BIGEXPLOSION), 0) << "three steps";
    EXPECT_EQ(countOfKind(KIND_SMALLEXPLOSION), 17);
    h->tick(12);
    EXPECT_EQ(countOfKind(KIND_SMALLEXPLOSION), 15) << "the first two lived fifteen steps";
    h->tick(3);
    EXPECT_EQ(countOfKind(KIND_SMALLEXPLOSION), 0);
    h->tick();
    EXPECT_EQ(ss_isplaying(_GLOBAL_hum4), 0);

    // A player caught in the blast dies.
    obj_player* p = newPlayer(175, 445);
    h->tick(6);
    h->markOutput();
    make<obj_mine>(165, 448);
    h->tick(47);
    EXPECT_NE(outputSinceMark().find("NOMMUS"), std::string::npos);
    h->tick(2);
    (void)p;
}

// ----------------------------------------------------------- lasers

TEST_F(Traversal, LasersFireOnTheFifthStepAndEveryThirdUnlessWaterIsBeside) {
    enterRoom(40, 9);
    clearPatch(2, 29, 20, 44, 45);
    destroyAll(KIND_PLAYER);
    auto* left = make<obj_laserL>(100, 300);
    auto* right = make<obj_laserR>(100, 200);
    std::vector<int> shots;
    int before = 0;
    for (int step = 1; step <= 11; ++step) {
        h->tick();
        const int now = countOfKind(KIND_LASERBIT);
        if (now > before) shots.push_back(step);
        before = now;
    }
    EXPECT_EQ(shots, (std::vector<int>{5, 8, 11}));
    EXPECT_EQ(before, 6);
    for (Entity* e = __quorlsroom->head; e; e = e->next) {
        if (e->kind != KIND_LASERBIT) continue;
        auto* bit = static_cast<obj_laserbit*>(e);
        const bool fromLeft = bit->y >= 300;
        EXPECT_EQ(bit->direction, fromLeft ? 180 : 0);
        const float dy = bit->y - (fromLeft ? left->y : right->y);
        EXPECT_TRUE(dy >= 2 && dy <= 6) << dy;
    }
    // A bit lives 30 steps, 6 pixels a step.
    auto* bit = make<obj_laserbit>(50, 100);
    h->tick(29);
    EXPECT_EQ(bit->x, 50.0f + 29 * 6);
    EXPECT_EQ(bit->destroyed, 0);
    h->tick();
    EXPECT_EQ(bit->destroyed, 1);

    // Water just right of an emitter silences it; its bits also die in water.
    __quorlsroom->setTile(11, 30, WATER);
    __quorlsroom->setTile(11, 20, WATER);
    h->tick(2);
    destroyAll(KIND_LASERBIT);
    h->tick(12);
    EXPECT_EQ(countOfKind(KIND_LASERBIT), 0);
    __quorlsroom->setTile(11, 20, EMPTY);
    h->tick(3);
    EXPECT_EQ(countOfKind(KIND_LASERBIT), 1) << "the right emitter fires again";
    auto* wet = make<obj_laserbit>(50, 305);
    __quorlsroom->setTile(5, 30, WATER);
    h->tick();
    EXPECT_EQ(wet->destroyed, 1);

    // A laser bit kills the player.
    obj_player* p = newPlayer(160, 445);
    h->tick(6);
    h->markOutput();
    make<obj_laserbit>(160 - 6, 443);
    h->tick(2);
    EXPECT_NE(outputSinceMark().find("NOMMUS"), std::string::npos);
    h->tick(2);
    (void)p;
}

// The rooms' own hazards work as their rooms say.
TEST_F(Traversal, TheRoomsHazardsOpenAWayAndSweepAnAirspace) {
    enterRoom(41, 9);
    EXPECT_EQ(__quorlsroom->getTile(22, 44), LUMP) << "the lump bars the floor";
    h->tick(46);
    EXPECT_EQ(__quorlsroom->getTile(22, 44), EMPTY) << "the mine broke it";
    enterRoom(22, 9);
    h->tick(5);
    EXPECT_EQ(countOfKind(KIND_LASERBIT), 1);
}

// ------------------------------------------------- dimension doors, warps

// A dimension door answers ACTION only from a player whose box meets its
// inner part, x + 2 to x + 8 and y + 4 to y + 8. Each pair puts the box a
// pixel short of one edge, then on it; the player hangs there as if reeled.
TEST_F(Traversal, ADimensionDoorOpensOnlyToAPlayerWhoseBoxMeetsItsInnerPart) {
    enum Side { LEFT_OF, ABOVE, BELOW };
    const struct {
        const char* what;
        Side side;
        int edge;  // the box's nearest pixel to the door at (150, 300)
        bool opens;
    } cases[] = {
        {"left of it, a pixel short", LEFT_OF, 151, false},
        {"left of it, meeting it", LEFT_OF, 152, true},
        {"above it, a pixel short", ABOVE, 303, false},
        {"above it, meeting it", ABOVE, 304, true},
        {"below it, a pixel short", BELOW, 309, false},
        {"below it, meeting it", BELOW, 308, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        _GLOBAL_DARKWORLD = false;
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        make<obj_dimensiondoor>(150, 300);
        h->tick(31);  // its unlock
        obj_player* p = newPlayer(0, 0);
        const Orvex::Hitbox& b = p->hitbox;
        const int lastColumn = b.left + b.width - 1, lastRow = b.top + b.height - 1;
        switch (c.side) {
            case LEFT_OF: p->x = static_cast<float>(c.edge - lastColumn), p->y = 306; break;
            case ABOVE: p->x = 155, p->y = static_cast<float>(c.edge - lastRow); break;
            case BELOW: p->x = 155, p->y = static_cast<float>(c.edge - b.top); break;
        }
        p->reel = 1;
        inworld::tap(*h, KEY_A);
        EXPECT_EQ(_GLOBAL_DARKWORLD, c.opens);
        _GLOBAL_DARKWORLD = false;
    }
}

// The door's colour runs its hue, saturation and brightness down 8 a step
// and draws a new one only once it has run out (the hue below 1, the others
// at 0 or less): at 1 each is kept.
TEST_F(Traversal, ADimensionDoorsColourIsDrawnAnewOnlyOnceItRunsOut) {
    enterRoom(40, 0);
    auto* door = make<obj_dimensiondoor>(150, 300);
    door->hue = door->saturation = door->brightness = 9;
    h->tick();
    EXPECT_EQ(door->hue, 1);
    EXPECT_EQ(door->saturation, 1);
    EXPECT_EQ(door->brightness, 1);
    door->instance_destroy();
}

// Every dimension door of the room stays out in the dark world, not only the
// one that opened it, and leaving the dark world takes them all away.
TEST_F(Traversal, EveryDimensionDoorStaysInTheDarkWorldAndGoesWithIt) {
    _GLOBAL_DARKWORLD = false;
    enterRoom(40, 0);
    clearPatch(4, 28, 10, 44, 45);
    make<obj_dimensiondoor>(150, 440);
    make<obj_dimensiondoor>(250, 440);
    h->tick(31);  // their unlock
    newPlayer(155, 445);
    h->tick();
    inworld::tap(*h, KEY_A);
    ASSERT_TRUE(_GLOBAL_DARKWORLD);
    EXPECT_EQ(countOfKind(KIND_DIMENSIONDOOR), 2);
    inworld::tap(*h, KEY_A);
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
    EXPECT_EQ(countOfKind(KIND_DIMENSIONDOOR), 0);
}

// A warping player is thrown back to its start where its box (x - 1 to
// x + 2, y - 5 to y + 4) meets a noise cell, the grid's first column and
// row too. The pairs put the one noise cell a pixel past the box, then in it.
TEST_F(Traversal, AWarpingPlayerIsThrownBackWhereItsBoxMeetsNoise) {
    const struct {
        const char* what;
        float x, y;
        int column, row;
        bool thrown;
    } cases[] = {
        {"noise a pixel right of the box", 207, 205, 21, 20, false},
        {"noise in the box's last column", 208, 205, 21, 20, true},
        {"noise a pixel below the box", 205, 205, 20, 21, false},
        {"noise in the box's last row", 205, 206, 20, 21, true},
        {"noise in the first column", 5, 205, 0, 20, true},
        {"noise in the first row", 205, 5, 20, 0, true},
    };
    unsigned char* grid = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        obj_player* p = newPlayer(c.x, c.y);
        p->warpStartX = 150;
        p->warpStartY = 300;
        grid = __quorlsroom->warpGrid;
        std::fill(grid, grid + scQuorlsRoom::SCREEN_CELLS, 0);
        grid[c.row * scQuorlsRoom::SCREEN_COLUMNS + c.column] = 16;
        _GLOBAL_WARPING = true;
        h->tick();
        _GLOBAL_WARPING = false;
        EXPECT_EQ(p->x, c.thrown ? 150.0f : c.x);
        EXPECT_EQ(p->y, c.thrown ? 300.0f : c.y);
        std::fill(grid, grid + scQuorlsRoom::SCREEN_CELLS, 0);
    }
    // The noise begins 46.5 pixels from the start, measured to the cells'
    // middles: (165, 245) lies 46.49 from (150, 201), (175, 245) 50.6.
    obj_player* p = player();
    p->warpStartX = 150;
    p->warpStartY = 201;
    p->make_warpblocks();
    EXPECT_EQ(grid[24 * scQuorlsRoom::SCREEN_COLUMNS + 16], 0);
    EXPECT_EQ(grid[24 * scQuorlsRoom::SCREEN_COLUMNS + 17], 16);
    std::fill(grid, grid + scQuorlsRoom::SCREEN_CELLS, 0);
}

// ------------------------------------------------ hooks, shots and links

// A hook bites the first solid tile its tip (x - 1 to x, y - 4 to y)
// meets. Launched from a resting boat's deck (y = 440) under row 39, at
// y = 404 its tip is a pixel short of the row; at 400 it meets it.
TEST_F(Traversal, AHookBitesWhereItsTipFirstMeetsACeiling) {
    enterRoom(40, 9);
    clearPatch(10, 20, 10, 44, 45);
    destroyAll(KIND_PLAYER);
    __quorlsroom->setTile(15, 39, LUMP);
    auto* hook = make<obj_hookshot>(155, 440);
    for (int i = 0; i < 20 && !hook->attached; ++i) h->tick();
    EXPECT_EQ(hook->attached, 1);
    EXPECT_EQ(hook->y, 400.0f);
    hook->instance_destroy();
}

// A hook launched from the deck in the step the boat carries its rider past
// the right edge holds the crossing back a step: travel by hook has no exit
// at the right, and the rider goes on by boat once its own step has it
// travelling by boat again.
TEST_F(Traversal, AHookLaunchedAsTheBoatCrossesTheRightEdgeHoldsTheCrossingAStep) {
    enterRoom(8, 9);
    clearPatch(16, 31, 20, 44, 45);
    destroyAll(KIND_FERRY);
    auto* boat = make<obj_ferry>(160, 440);
    obj_player* p = newPlayer(165, 445);
    h->tick(3);
    ASSERT_EQ(boat->moving, 1);
    float last = boat->x;
    h->tick();
    const float speed = boat->x - last;
    ASSERT_GT(speed, 0.0f);
    while (boat->x + 2 * speed <= 315) h->tick();
    ASSERT_LE(boat->x + speed, 315.0f);
    inworld::press(*h, KEY_A);  // the rider jumps: the boat launches in its next step
    ASSERT_EQ(countOfKind(KIND_HOOKSHOT), 0);
    h->tick();
    ASSERT_EQ(countOfKind(KIND_HOOKSHOT), 1);
    EXPECT_GT(p->x, 320.0f);
    EXPECT_EQ(game->nextRoom, 8);
    h->tick();
    EXPECT_EQ(game->nextRoom, 9);
    EXPECT_EQ(game->entryPosition, 6);
    h->tick(3);
}

// A bitten hook holds however long the climb takes: under row 25 the hook's
// climb from the floor and the player's rise together outlast the 60 steps
// an unbitten hook lives, and the player still gets up to it.
TEST_F(Traversal, ABittenHookHoldsUntilThePlayerReachesIt) {
    enterRoom(40, 0);
    clearPatch(10, 20, 10, 44, 45);
    __quorlsroom->setTile(15, 25, LUMP);
    obj_player* p = newPlayer(155, 445);
    h->tick(6);
    inworld::tap(*h, KEY_A);
    ASSERT_EQ(countOfKind(KIND_HOOKSHOT), 1);
    float top = p->y;
    for (int i = 0; i < 120; ++i) {
        h->tick();
        top = std::min(top, p->y);
    }
    EXPECT_EQ(countOfKind(KIND_HOOKSHOT), 0);
    EXPECT_LT(top, 280.0f) << "rose to the hook under row 25";
}

// An instant shot climbs its own column: a lump in the next column, just
// left of the shot's x - 1, does not stop it.
TEST_F(Traversal, AnInstantShotClimbsOnlyItsOwnColumn) {
    enterRoom(40, 0);
    clearPatch(10, 20, 10, 47, -1);
    destroyAll(KIND_PLAYER);
    __quorlsroom->setTile(14, 30, LUMP);
    __quorlsroom->setTile(15, 20, LUMP);
    auto* shot = make<obj_instantshot>(151, 470);
    h->tick();
    EXPECT_EQ(shot->y, 210.0f) << "stopped under row 20";
    shot->instance_destroy();
}

// A room built for an arrival from below by hook (entry 6) makes a shot that
// puts the travel back to the hook, whatever it was when the room was left
// (here walking, as after a death there): a rise off the top goes on by the
// hook's row of exits.
TEST_F(Traversal, AnArrivalFromBelowByHookTravelsByHook) {
    _GLOBAL_UP = true;
    _GLOBAL_DOWN = _GLOBAL_LEFT = false;
    _GLOBAL_x = 155;
    _GLOBAL_MODEOFTRAVEL = "WALKING";
    enterRoom(40, 6);
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "HOOKSHOT");
    _GLOBAL_UP = false;
}

// A past self's bits die in their thirtieth step.
TEST_F(Traversal, APastSelfsBitsDieInTheirThirtiethStep) {
    enterRoom(40, 0);
    _GLOBAL_pastX = 150;
    _GLOBAL_pastY = 300;
    make<obj_pastSelf>(0, 0);
    EXPECT_EQ(countOfKind(KIND_PASTSELFBIT), 128);
    h->tick(29);
    EXPECT_EQ(countOfKind(KIND_PASTSELFBIT), 128);
    h->tick();
    EXPECT_EQ(countOfKind(KIND_PASTSELFBIT), 0);
}

}  // namespace
