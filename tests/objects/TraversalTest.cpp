// Doors and gates, the magic block, boats, mines and lasers inside the real
// program, stepped frame by frame with scripted keys. One program per
// process: the tests share one harness and run in order, each entering the
// room it needs and laying out the tiles it needs on a cleared patch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DoorActions.h"
#include "Game.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "RoomNavigation.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "obj_door.h"
#include "obj_housedoor.h"
#include "obj_player.h"
#include "obj_secretdoor.h"
#include "obj_pizzatrail.h"
#include "obj_spacegate.h"
#include "obj_wordgate.h"
#include "scQuorlsRoom.h"

namespace {

constexpr int KEY_LEFT = 37, KEY_RIGHT = 39, KEY_A = 65;
constexpr unsigned short LUMP = 4688, EMPTY = 4660;
constexpr unsigned short KIND_PROBE = 1000;

class Probe : public Entity {
public:
    explicit Probe(scQuorlsRoom* room) : Entity(room) { kind = KIND_PROBE; }
};

class Traversal : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        harness::Options options;
        options.captureFrames = false;
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        h->launch();
        h->tick(6);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        for (const WorldSwitch& sw : WORLD_SWITCHES) *sw.on = false;
        _GLOBAL_COMPUTING = false;
        _GLOBAL_WARPING = false;
        _GLOBAL_DARKWORLD = false;
        _GLOBAL_PIZZASLEFT = 0;
        _GLOBAL_ROOMS.clear();
        _GLOBAL_POSITIONS.clear();
    }

    static void enterRoom(int target, int entry) {
        if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
        _GLOBAL_COMPUTING = false;
        if (__quorlsroom) instance_create(0, 0, new Probe(__quorlsroom))->visible = 0;
        game->nextRoom = target;
        game->entryPosition = entry;
        if (room == target) room_restart();
        for (int i = 0; i < 8 && !(fresh() && room == target); ++i) h->tick();
        ASSERT_TRUE(fresh() && room == target) << "room " << target << " never began";
    }
    static bool fresh() {
        if (!__quorlsroom) return false;
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_PROBE) return false;
        return true;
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
    static void hold(int key, int steps) {
        h->pressKey(key);
        h->tick(steps);
        h->releaseKey(key);
    }
    static void press(int key) {
        hold(key, 1);
        h->tick();
    }
    static std::string outputSinceMark() {
        fflush(stdout);
        return h->outputSinceMark();
    }

    static harness::Harness* h;
};

harness::Harness* Traversal::h = nullptr;

// ------------------------------------------------------------------ doors

TEST_F(Traversal, ADoorOpensOnActionFromItsFifthStepAndOnlyToAPlayerInside) {
    // Room 10 has no row in the door table: an opening logs and sounds but
    // leaves Game's next room alone.
    const struct { int pressStep; float playerX; bool opens; } cases[] = {
        {4, 105, false},  // the grace still runs
        {5, 105, true},   // the step in which it reaches 0 counts
        {5, 109, true},   // the hitbox meets only the column x + 8
        {5, 110, false},  // meets nothing of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("press in step " + std::to_string(c.pressStep) + " at x = " + std::to_string(c.playerX));
        enterRoom(10, 0);
        clearPatch(8, 14, 40, 44, 45);
        newPlayer(c.playerX, 445);
        h->tick(2);
        auto* door = make<obj_door>(100, 440);
        EXPECT_EQ(door->actionGrace, 5);
        h->tick(c.pressStep - 1);
        h->markOutput();
        hold(KEY_A, 1);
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
    hold(KEY_A, 1);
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
    hold(KEY_A, 1);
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
    press(KEY_A);
    ASSERT_TRUE(_GLOBAL_WARPING);
    hold(KEY_RIGHT, 1);
    h->markOutput();
    hold(KEY_A, 1);
    h->releaseKey(KEY_A);
    EXPECT_FALSE(_GLOBAL_WARPING);
    EXPECT_EQ(p->x, 62.0f);
    EXPECT_EQ(outputSinceMark().find("room = "), std::string::npos);
    EXPECT_EQ(game->nextRoom, 40);
    _GLOBAL_warp = false;
    h->tick();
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
    for (AmbientCurve curve : {AmbientCurve::Door, AmbientCurve::SecretDoor, AmbientCurve::Gate, AmbientCurve::Trail})
        EXPECT_EQ(ambient_volume(curve, door), 0.0f);
    obj_player* p = newPlayer(100, 100);
    const struct { AmbientCurve curve; float d; float volume; } cases[] = {
        {AmbientCurve::Door, 0, 9000},        {AmbientCurve::Door, 100, 8000},
        {AmbientCurve::Door, 899.95f, 0},     {AmbientCurve::Door, 1000, 0},
        {AmbientCurve::SecretDoor, 0, 8000},  {AmbientCurve::SecretDoor, 10.5f, 7475},
        {AmbientCurve::SecretDoor, 160, 0},   {AmbientCurve::SecretDoor, 200, 0},
        {AmbientCurve::Gate, 0, 9000},        {AmbientCurve::Gate, 100.5f, 8497.5f},
        {AmbientCurve::Gate, 2000, 0},        {AmbientCurve::Trail, 0, 10000},
        {AmbientCurve::Trail, 50.5f, 4950},   {AmbientCurve::Trail, 100, 0},
    };
    for (const auto& c : cases) {
        p->x = 100 + c.d;
        EXPECT_EQ(ambient_volume(c.curve, door), c.volume) << static_cast<int>(c.curve) << " at " << c.d;
    }

    // Each object sets its own track in its own rooms; blocked by a warp
    // they leave it alone, except the house door of room 24 (silenced) and
    // the pizza trail (never blocked).
    struct Row { int room; unsigned short kind; double* track; float expected, whileWarping; };
    const Row rows[] = {
        {28, KIND_DOOR, &_GLOBAL_xpillpops, 8000, 1234},
        {20, KIND_DOOR, &_GLOBAL_xsciencehymn, 8000, 1234},
        {24, KIND_HOUSEDOOR, &_GLOBAL_xpillpops, 8000, 0},
        {43, KIND_HOUSEDOOR, &_GLOBAL_xroroomsoms, 8000, 1234},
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

}  // namespace
