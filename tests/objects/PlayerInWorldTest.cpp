// The player, its tools, warps and the screen-edge exits inside the real
// program, stepped frame by frame with scripted keys. One program per
// process: the tests share one harness and run in order, each entering the
// room it needs (as the launcher's INIT does) and laying out the tiles it
// needs on a cleared patch of that room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ExitTable.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNavigation.h"
#include "SoundIdsHums.h"
#include "SoundIdsNoise.h"
#include "SoundIdsRope.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "obj_NOISEBLOCK.h"
#include "obj_computer.h"
#include "obj_dimensiondoor.h"
#include "obj_ferry.h"
#include "obj_finalsciencespeech.h"
#include "obj_hookshot.h"
#include "obj_instantrope.h"
#include "obj_instantshot.h"
#include "obj_magicropelength.h"
#include "obj_player.h"
#include "obj_player1.h"
#include "obj_player2.h"
#include "obj_player3.h"
#include "obj_player4.h"
#include "obj_player5.h"
#include "obj_ropelength.h"
#include "obj_shinyferry.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

constexpr unsigned short LUMP = 4688, WATER = 4680, EMPTY = 4660, ESCALATOR = 4670;
using inworld::KIND_PROBE;
using inworld::Probe;

class PlayerInWorld : public inworld::GameSuite {
protected:
    static void SetUpTestSuite() { startGame(withoutFrames()); }
    void SetUp() override { inworld::clearWorldState(); }
    // A player left where its case put it acts in the ticks that the next
    // case's room change takes (one past an edge crosses it, and that
    // crossing wins): it goes with its case.
    void TearDown() override {
        for (Entity* e = __quorlsroom ? __quorlsroom->head : nullptr; e; e = e->next)
            if (e->kind == 94) e->instance_destroy();
    }

    // Enters `target` at `entry` as the launcher does, and waits for a fresh
    // scene of it (a sentinel left in the old scene tells them apart).
    static void enterRoom(int target, int entry) {
        if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
        _GLOBAL_COMPUTING = false;
        inworld::changeRoom(*h, target, entry);
    }
    static obj_player* player() { return static_cast<obj_player*>(game->player); }
    static int countOfKind(unsigned short kind) { return __quorlsroom->instance_number(kind); }

    // Clears the cells of columns c0..c1, rows r0..r1 and lays a floor row.
    static void clearPatch(int c0, int c1, int r0, int r1, int floorRow) {
        for (int c = c0; c <= c1; ++c) {
            for (int r = r0; r <= r1; ++r) __quorlsroom->setTile(c, r, EMPTY);
            __quorlsroom->setTile(c, floorRow, LUMP);
        }
    }
    // Replaces the room's player by a new one at (x, y).
    static obj_player* newPlayer(float x, float y) {
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == 94) e->instance_destroy();
        auto* p = static_cast<obj_player*>(instance_create(x, y, new obj_player(__quorlsroom)));
        game->player = p;
        return p;
    }
    // A player at (155, 445) on a cleared patch of room 40 who has just
    // pressed ACTION with the warp switch on (the caller checks the warp began).
    static obj_player* startWarpingPlayer() {
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        obj_player* p = newPlayer(155, 445);
        h->tick(6);
        _GLOBAL_warp = true;
        inworld::tap(*h, KEY_A);
        return p;
    }
    static std::string outputSinceMark() {
        fflush(stdout);
        return h->outputSinceMark();
    }
};

TEST_F(PlayerInWorld, SpawnMarkersMakeThePlayerOfTheirEntryPosition) {
    // In room 5 the first marker's player rises to the roof, then drops back.
    enterRoom(5, 0);
    obj_player* p = player();
    ASSERT_NE(p, nullptr);
    const float startY = p->y;
    EXPECT_EQ(p->jump, 1);
    EXPECT_EQ(p->reel, 1);
    h->tick(3);
    EXPECT_LT(p->y, startY);
    h->tick(60);
    EXPECT_EQ(p->y + 5, 450.0f);
    EXPECT_EQ(room, 5);

    enterRoom(40, 0);
    Entity* hook = instance_create(100, 100, new obj_hookshot(__quorlsroom));
    game->entryPosition = 1;
    _GLOBAL_DARKWORLD = true;
    Entity* second = instance_create(200, 200, new obj_player2(__quorlsroom));
    EXPECT_EQ(hook->destroyed, 1) << "the second marker clears hooks away";
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(game->player->x, 205.0f);
    EXPECT_EQ(game->player->y, 205.0f);
    EXPECT_EQ(second->destroyed, 0) << "a matching marker stays";
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
    Entity* again = instance_create(60, 200, new obj_player2(__quorlsroom));
    EXPECT_EQ(game->player->x, 65.0f) << "two matching markers: Game holds the later player";
    EXPECT_EQ(countOfKind(94), 3);
    _GLOBAL_DARKWORLD = true;
    Entity* other = instance_create(60, 200, new obj_player4(__quorlsroom));
    EXPECT_EQ(other->destroyed, 1) << "a marker of another entry position leaves";
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
    EXPECT_EQ(again->kind, KIND_NONE);
    game->entryPosition = 0;
}

// Each marker class serves one entry position: 0, 1, 9, 8 and 7 for the
// first to the fifth. It stays, and makes the player, only for its own.
TEST_F(PlayerInWorld, EachSpawnMarkerServesItsOwnEntryPositionAlone) {
    struct Marker {
        const char* name;
        Entity* (*make)(RoomScene* room);
        int entry;
    };
    const Marker markers[] = {
        {"player1", [](RoomScene* r) -> Entity* { return new obj_player1(r); }, 0},
        {"player2", [](RoomScene* r) -> Entity* { return new obj_player2(r); }, 1},
        {"player3", [](RoomScene* r) -> Entity* { return new obj_player3(r); }, 9},
        {"player4", [](RoomScene* r) -> Entity* { return new obj_player4(r); }, 8},
        {"player5", [](RoomScene* r) -> Entity* { return new obj_player5(r); }, 7},
    };
    enterRoom(40, 0);
    for (const Marker& marker : markers) {
        for (int entry : {0, 1, 9, 8, 7}) {
            game->entryPosition = entry;
            game->player = nullptr;
            Entity* made = instance_create(120, 200, marker.make(__quorlsroom));
            const bool serves = entry == marker.entry;
            EXPECT_EQ(made->destroyed == 0, serves) << marker.name << " at entry " << entry;
            EXPECT_EQ(game->player != nullptr, serves) << marker.name << " at entry " << entry;
        }
    }
    game->entryPosition = 0;
    enterRoom(40, 0);
}

TEST_F(PlayerInWorld, WalkingStopsShortOfWalls) {
    enterRoom(40, 0);
    clearPatch(8, 20, 30, 44, 45);
    __quorlsroom->setTile(16, 44, LUMP);  // a wall from x = 160
    __quorlsroom->setTile(9, 44, LUMP);   // a wall ending at x = 100
    obj_player* p = newPlayer(150, 445);
    inworld::hold(*h, KEY_RIGHT, 30);
    EXPECT_EQ(p->x, 157.0f);
    EXPECT_EQ(p->facingRight, 1);
    inworld::hold(*h, KEY_LEFT, 80);
    EXPECT_EQ(p->x, 102.0f);
    EXPECT_EQ(p->facingRight, 0);
    EXPECT_EQ(p->y, 445.0f);
}

TEST_F(PlayerInWorld, FallsTwoThenFourPixelsAStepAndLandsOnTheFloor) {
    enterRoom(40, 0);
    clearPatch(8, 20, 10, 44, 45);
    obj_player* p = newPlayer(150, 300);
    const float expected[] = {302, 306, 310, 314};
    for (float y : expected) {
        h->tick();
        EXPECT_EQ(p->y, y);
        EXPECT_EQ(p->falling, 1);
    }
    h->markOutput();
    h->tick(60);
    EXPECT_EQ(p->y + 5, 450.0f);
    EXPECT_EQ(p->falling, 0);
    EXPECT_EQ(p->fallSpeed, 0);
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "WALKING");

    // From two pixels lower each step's pixel-by-pixel fall looks one pixel
    // past the feet: it stops at 443, three pixels short, and lands in two steps.
    p = newPlayer(150, 302);
    h->tick(36);
    EXPECT_EQ(p->y, 443.0f);
    h->tick(2);
    EXPECT_EQ(p->y, 445.0f);
}

TEST_F(PlayerInWorld, AnOccupiedOrHauntedPlayerNeitherWalksNorDies) {
    const struct {
        const char* what;
        bool computing, ghost, finalSpeech;
    } cases[] = {
        {"at a computer", true, false, false},
        {"held by a ghost", false, true, false},
        {"through the final speech", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(8, 20, 30, 44, 45);
        obj_player* p = newPlayer(150, 445);
        h->tick(6);
        p->ghost = c.ghost;
        _GLOBAL_COMPUTING = c.computing;
        if (c.finalSpeech) instance_create(160, 400, new obj_finalsciencespeech(__quorlsroom));
        __quorlsroom->setTile(15, 44, WATER);
        h->markOutput();
        inworld::hold(*h, KEY_RIGHT, 10);
        EXPECT_EQ(p->x, 150.0f);
        EXPECT_EQ(outputSinceMark().find("NOMMUS"), std::string::npos);
        EXPECT_EQ(game->nextRoom, 40);
        if (c.computing) {
            p->x = 330;  // beyond the right edge: no exit while occupied
            h->tick(2);
            EXPECT_EQ(room, 40);
        }
        _GLOBAL_COMPUTING = false;
        p->ghost = 0;
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_FINALSCIENCESPEECH) e->instance_destroy();
        __quorlsroom->setTile(15, 44, EMPTY);
        h->tick();
    }
}

// The player's box for hazards reaches 2 pixels to each side and 4 up and
// down; a wall kills only where the box meets its cell's inner 4 x 3 pixels
// (x 153 to 156, y 303 to 305 for cell (15, 30)). Each pair is one pixel
// either side of an edge, checked in the first step at that place.
TEST_F(PlayerInWorld, HazardsKillOnlyWhereThePlayersBoxMeetsThem) {
    const struct {
        const char* what;
        unsigned short tile;
        float x, y;
        bool dies;
    } cases[] = {
        {"water on the left, box ends a pixel short", WATER, 162, 305, false},
        {"water on the left, box meets its last column", WATER, 161, 305, true},
        {"water on the right, box ends a pixel short", WATER, 147, 305, false},
        {"water on the right, box meets its first column", WATER, 148, 305, true},
        {"water above, box ends a pixel short", WATER, 155, 314, false},
        {"water above, box meets its last row", WATER, 155, 313, true},
        {"water below, box ends a pixel short", WATER, 155, 295, false},
        {"water below, box meets its first row", WATER, 155, 296, true},
        {"wall on the left, box right of its inner part", LUMP, 159, 305, false},
        {"wall on the left, box meets its inner part", LUMP, 158, 305, true},
        {"wall on the right, box left of its inner part", LUMP, 151, 305, false},
        {"wall on the right, box meets its inner part", LUMP, 152, 305, true},
        {"wall above, box under its inner part", LUMP, 155, 310, false},
        {"wall above, box meets its inner part", LUMP, 155, 309, true},
        {"wall below, box over its inner part", LUMP, 155, 299, false},
        {"wall below, box meets its inner part", LUMP, 155, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        __quorlsroom->setTile(15, 30, c.tile);
        newPlayer(c.x, c.y);
        h->markOutput();
        h->tick();
        EXPECT_EQ(outputSinceMark().find("NOMMUS") != std::string::npos, c.dies);
    }
}

// With the escalators on, the player's box (2 pixels to each side, 4 up and
// down) takes it onto an escalator's cell, to its middle; its feet (1 pixel
// under the box) stand on one.
TEST_F(PlayerInWorld, TheEscalatorTakesThePlayerOnlyWhereItsBoxMeetsIt) {
    // Room 40 cleared around one escalator cell, (15, 30), the escalators on.
    const auto loneEscalator = [] {
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        _GLOBAL_ladders = true;
        __quorlsroom->setTile(15, 30, ESCALATOR);
    };
    const struct {
        const char* what;
        float x, y;
        bool rides;
    } cases[] = {
        {"on the right, a pixel short", 162, 305, false},
        {"on the right, meeting its last column", 161, 305, true},
        {"on the left, a pixel short", 147, 305, false},
        {"on the left, meeting its first column", 148, 305, true},
        {"above, a pixel short", 152, 314, false},
        {"above, meeting its last row", 152, 313, true},
        {"below, a pixel short", 152, 295, false},
        {"below, meeting its first row", 152, 296, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loneEscalator();
        obj_player* p = newPlayer(c.x, c.y);
        h->tick();
        EXPECT_EQ(p->x == 155.0f, c.rides) << "x = " << p->x;
        _GLOBAL_ladders = false;
    }
    // Feet a pixel over the escalator's top stand on it; beside it they fall.
    const struct {
        const char* what;
        float x;
        bool stands;
    } feet[] = {
        {"over its last column", 161, true},
        {"a pixel right of it", 162, false},
        {"over its first column", 148, true},
        {"a pixel left of it", 147, false},
    };
    for (const auto& f : feet) {
        SCOPED_TRACE(f.what);
        loneEscalator();
        obj_player* p = newPlayer(f.x, 295);
        h->tick(3);
        EXPECT_EQ(p->y == 295.0f, f.stands) << "y = " << p->y;
        _GLOBAL_ladders = false;
    }
    // Riding up a lone escalator cell, the feet in its last row stand on it:
    // ACTION there launches the hookshot.
    loneEscalator();
    obj_player* rider = newPlayer(155, 306);
    inworld::press(*h, KEY_A);
    EXPECT_EQ(rider->y, 305.0f);
    EXPECT_EQ(countOfKind(KIND_HOOKSHOT), 1);
    _GLOBAL_ladders = false;
}

// A noise block's hum starts when the player's box (2 pixels to each side)
// meets the block's, which spans x 152 to 158 for a block at x = 150.
TEST_F(PlayerInWorld, ANoiseBlockHumsOnlyWhereThePlayersBoxMeetsIt) {
    const struct {
        float x;
        bool hums;
    } cases[] = {{161, false}, {160, true}, {149, false}, {150, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("player at x = " + std::to_string(c.x));
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        ss_stopsound(_GLOBAL_hhh);
        instance_create(150, 300, new obj_NOISEBLOCK(__quorlsroom));
        newPlayer(c.x, 305);
        h->tick();
        EXPECT_EQ(ss_islooping(_GLOBAL_hhh) == 1, c.hums);
        ss_stopsound(_GLOBAL_hhh);
    }
    // Above and below it the box reaches 4 pixels: one pixel either side of
    // the block's first and last rows.
    const struct {
        const char* what;
        int fromTop;  // the player's y less the block's first row (-5: the box ends above)
        bool fromBottom, hums;
    } rows[] = {
        {"above, a pixel short", -5, false, false},
        {"above, meeting its first row", -4, false, true},
        {"below, a pixel short", 5, true, false},
        {"below, meeting its last row", 4, true, true},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        ss_stopsound(_GLOBAL_hhh);
        Entity* block = instance_create(150, 300, new obj_NOISEBLOCK(__quorlsroom));
        const int first = 300 + block->hitbox.top, last = first + block->hitbox.height - 1;
        newPlayer(155, static_cast<float>((c.fromBottom ? last : first) + c.fromTop));
        h->tick();
        EXPECT_EQ(ss_islooping(_GLOBAL_hhh) == 1, c.hums);
        ss_stopsound(_GLOBAL_hhh);
    }
}

// Next to a door (or a computer, a scientist, a telephone) ACTION launches
// nothing: the same box, 2 pixels to each side and 4 up and down, meets the
// door's. The door stands in for all of them; each pair is one pixel either
// side of the box's edge, with the player at (153, 445).
TEST_F(PlayerInWorld, ADoorHoldsTheToolsBackOnlyWhereThePlayersBoxMeetsIt) {
    const struct {
        const char* what;
        float x, y;  // the door's top-left corner; its box is 10 x 10
        bool holds;
    } cases[] = {
        {"on the right, a pixel short", 156, 440, false},
        {"on the right, meeting the box", 155, 440, true},
        {"above, a pixel short", 153, 431, false},
        {"above, meeting the box", 153, 432, true},
        {"below, a pixel short", 153, 450, false},
        {"below, meeting the box", 153, 449, true},
        {"on the left, a pixel short", 141, 440, false},
        {"on the left, meeting the box", 142, 440, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(8, 20, 10, 44, 45);
        newPlayer(153, 445);
        Entity* door = instance_create(c.x, c.y, new Probe(__quorlsroom, 65));
        door->hitbox = Orvex::Hitbox(0, 0, 10, 10);
        h->tick(6);
        inworld::tap(*h, KEY_A);
        EXPECT_EQ(countOfKind(KIND_HOOKSHOT) == 0, c.holds);
    }
}

// ACTION at a computer takes the player into it only where its box, 2
// pixels to each side and 4 up and down, meets the computer's.
TEST_F(PlayerInWorld, AComputerTakesTheActionOnlyWhereThePlayersBoxMeetsIt) {
    enum Side { RIGHT_OF, UNDER, LEFT_OF, OVER };  // where the player stands
    const struct {
        const char* what;
        Side side;
        int gap;  // from the computer's nearest pixel to the player's x or y
        bool computes;
    } cases[] = {
        {"right of it, a pixel short", RIGHT_OF, 3, false},
        {"right of it, meeting its last column", RIGHT_OF, 2, true},
        {"under it, a pixel short", UNDER, 5, false},
        {"under it, meeting its last row", UNDER, 4, true},
        {"left of it, a pixel short", LEFT_OF, 3, false},
        {"left of it, meeting its first column", LEFT_OF, 2, true},
        {"over it, a pixel short", OVER, 5, false},
        {"over it, meeting its first row", OVER, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(41, 0);  // outside the terminal table: the console marks nothing
        clearPatch(4, 28, 10, 44, 45);
        Entity* computer = instance_create(100, 440, new obj_computer(__quorlsroom));
        const Orvex::Hitbox& b = computer->hitbox;
        const int first = 100 + b.left, last = first + b.width - 1;
        switch (c.side) {
            case RIGHT_OF: newPlayer(static_cast<float>(last + c.gap), 445); break;
            case LEFT_OF: newPlayer(static_cast<float>(first - c.gap), 445); break;
            case UNDER:
                computer->y = static_cast<float>(445 - c.gap - (b.top + b.height - 1));
                newPlayer(static_cast<float>(first + 2), 445);
                break;
            case OVER:
                computer->y = static_cast<float>(445 + c.gap - b.top);
                newPlayer(static_cast<float>(first + 2), 445);
                break;
        }
        h->tick(6);
        inworld::tap(*h, KEY_A);
        EXPECT_EQ(_GLOBAL_COMPUTING, c.computes);
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_TERMINAL || e == computer) e->instance_destroy();
        _GLOBAL_COMPUTING = false;
        h->tick();
    }
}

TEST_F(PlayerInWorld, ADeathAfterTheGraceRestartsTheRoomAndKeepsTheHistory) {
    enterRoom(40, 0);
    _GLOBAL_ROOMS = {3};
    _GLOBAL_POSITIONS = {0};
    h->tick(6);  // the spawn grace is over
    obj_player* p = player();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->spawnGrace, 0);
    h->markOutput();
    __quorlsroom->setTile(static_cast<int>(p->x) / 10, static_cast<int>(p->y) / 10, WATER);
    h->tick();
    std::string out = outputSinceMark();
    EXPECT_NE(out.find("room restart()"), std::string::npos);
    EXPECT_NE(out.find("NOMMUS EIGHT"), std::string::npos);
    EXPECT_EQ(_GLOBAL_ROOMS.size(), 1u);
    EXPECT_TRUE(_GLOBAL_PASTSELF);
    h->tick(2);
    EXPECT_EQ(room, 40);
    ASSERT_NE(player(), nullptr);
    EXPECT_GT(player()->spawnGrace, 0) << "a new player at the marker";
}

TEST_F(PlayerInWorld, ADeathWithinTheGracePopsTheHistory) {
    enterRoom(40, 0);
    _GLOBAL_ROOMS = {3, 19};
    _GLOBAL_POSITIONS = {0, 9};
    clearPatch(8, 20, 40, 44, 45);
    __quorlsroom->setTile(15, 44, WATER);
    h->markOutput();
    newPlayer(155, 445);  // created in water
    h->tick();
    EXPECT_NE(outputSinceMark().find("NOMMUS NINE"), std::string::npos);
    EXPECT_EQ(game->nextRoom, 19);
    EXPECT_EQ(game->entryPosition, 9);
    EXPECT_EQ(_GLOBAL_ROOMS, (std::vector<unsigned>{3}));
    EXPECT_EQ(_GLOBAL_POSITIONS, (std::vector<unsigned>{0}));
    h->tick(2);
    EXPECT_EQ(room, 19);

    // The popped room is this one: rebuilt at the popped entry position.
    _GLOBAL_ROOMS = {19};
    _GLOBAL_POSITIONS = {0};
    __quorlsroom->setTile(15, 44, WATER);
    h->markOutput();
    newPlayer(155, 445);
    h->tick();
    EXPECT_NE(outputSinceMark().find("room restart()"), std::string::npos);
    EXPECT_EQ(game->entryPosition, 0);
    EXPECT_TRUE(_GLOBAL_ROOMS.empty());
    h->tick(2);
}

TEST_F(PlayerInWorld, TheHistoryIsPushedOncePerPlayerAndNeverAfterAnEdgeArrival) {
    enterRoom(40, 0);
    h->tick(2);  // drops the pixel from the marker onto the floor
    inworld::hold(*h, KEY_RIGHT, 9);
    EXPECT_TRUE(_GLOBAL_ROOMS.empty()) << "pushed before moving more than 10 pixels";
    inworld::hold(*h, KEY_RIGHT, 6);
    EXPECT_EQ(_GLOBAL_ROOMS, (std::vector<unsigned>{40}));
    EXPECT_EQ(_GLOBAL_POSITIONS, (std::vector<unsigned>{0}));
    inworld::hold(*h, KEY_LEFT, 40);
    EXPECT_EQ(_GLOBAL_ROOMS.size(), 1u);

    // A new player after a death: the same pair is on top, so no second push.
    enterRoom(40, 0);
    inworld::hold(*h, KEY_RIGHT, 15);
    EXPECT_EQ(_GLOBAL_ROOMS.size(), 1u);
    // Another pair on top: the new player pushes again.
    _GLOBAL_ROOMS = {3};
    _GLOBAL_POSITIONS = {0};
    enterRoom(40, 0);
    inworld::hold(*h, KEY_RIGHT, 15);
    EXPECT_EQ(_GLOBAL_ROOMS, (std::vector<unsigned>{3, 40}));

    // Arrived across an edge on foot: never pushed.
    _GLOBAL_ROOMS.clear();
    _GLOBAL_POSITIONS.clear();
    _GLOBAL_x = 330;
    _GLOBAL_y = 445;
    _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = false;
    enterRoom(41, 4);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->x, 10.0f);
    inworld::hold(*h, KEY_RIGHT, 30);
    EXPECT_GT(player()->x, 30.0f);
    EXPECT_TRUE(_GLOBAL_ROOMS.empty());
    EXPECT_EQ(player()->historyPushed, 1);

    // Nor after the other arrivals across an edge: by block (entry 5), by
    // boat or by shot (entry 6).
    for (int entry : {5, 6}) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        _GLOBAL_ROOMS.clear();
        _GLOBAL_POSITIONS.clear();
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        newPlayer(155, 445);
        game->entryPosition = entry;
        inworld::hold(*h, KEY_RIGHT, 15);
        EXPECT_TRUE(_GLOBAL_ROOMS.empty());
    }
}

TEST_F(PlayerInWorld, TheKillKeyPopsTheHistoryOnceTheGraceIsOver) {
    enterRoom(40, 0);
    _GLOBAL_ROOMS = {19};
    _GLOBAL_POSITIONS = {0};
    inworld::tap(*h, KEY_K);  // within the grace: nothing
    EXPECT_EQ(game->nextRoom, 40);
    EXPECT_EQ(_GLOBAL_ROOMS.size(), 1u);
    h->tick(5);
    inworld::tap(*h, KEY_K);
    EXPECT_TRUE(_GLOBAL_ROOMS.empty());
    h->tick(2);
    EXPECT_EQ(room, 19);
}

TEST_F(PlayerInWorld, ActionLaunchesWhatTheSwitchesChoose) {
    struct Case {
        const char* what;
        bool bombs, ferry, doors, magic, warp;
        std::vector<unsigned short> kinds;  // kinds that ACTION made
    };
    const Case cases[] = {
        {"every switch off: the hookshot", false, false, false, false, false, {32}},
        {"magic: the magic block", false, false, false, true, false, {39}},
        {"bombs, ferry, doors too", true, true, true, false, false, {1, 43, 68, 32}},
        {"warp: a warp, no tools", true, false, false, false, true, {}},
    };
    const unsigned short toolKinds[] = {1, 32, 39, 43, 68};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(8, 20, 10, 44, 45);
        obj_player* p = newPlayer(153, 445);
        h->tick(6);
        _GLOBAL_bombs = c.bombs;
        _GLOBAL_ferry = c.ferry;
        _GLOBAL_doors = c.doors;
        _GLOBAL_magic = c.magic;
        _GLOBAL_warp = c.warp;
        inworld::tap(*h, KEY_A);
        for (unsigned short k : toolKinds) {
            bool made = std::find(c.kinds.begin(), c.kinds.end(), k) != c.kinds.end();
            EXPECT_EQ(countOfKind(k), made ? 1 : 0) << "kind " << k;
        }
        EXPECT_EQ(_GLOBAL_WARPING, c.warp);
        if (!c.warp) {
            EXPECT_EQ(p->jump, 1);
        }
        if (!c.warp && !c.magic) {
            EXPECT_EQ(p->x, 155.0f) << "snapped to the middle of its column";
            EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "HOOKSHOT");
        }
        if (c.magic) {
            EXPECT_EQ(p->travel, 1);
        }
        _GLOBAL_WARPING = false;
    }
    // At a door ACTION builds nothing.
    enterRoom(40, 0);
    clearPatch(8, 20, 10, 44, 45);
    newPlayer(153, 445);
    Entity* door = instance_create(150, 440, new Probe(__quorlsroom));
    door->kind = 65;  // stands in for a door: only its kind and box matter here
    door->hitbox = Orvex::Hitbox(0, 0, 10, 10);
    h->tick(6);
    inworld::tap(*h, KEY_A);
    EXPECT_EQ(countOfKind(32), 0);
}

TEST_F(PlayerInWorld, AWarpEndsThreeTimesAsFarFromItsStart) {
    const struct {
        const char* what;
        int key;
        int steps;
        float dx, dy;
    } cases[] = {
        {"ended at the start", 0, 0, 0, 0},
        {"20 pixels right", KEY_RIGHT, 20, 60, 0},
        {"10 pixels up", KEY_UP, 10, 0, -30},
        {"8 pixels down", KEY_DOWN, 8, 0, 24},
        {"12 pixels left", KEY_LEFT, 12, -36, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        obj_player* p = startWarpingPlayer();
        ASSERT_TRUE(_GLOBAL_WARPING);
        EXPECT_EQ(p->warpStartX, 155);
        EXPECT_EQ(p->warpStartY, 445);
        EXPECT_EQ(p->depth, -4);
        EXPECT_EQ(__quorlsroom->warpGrid[44 * 32 + 15], 0);  // the start's own cell is free
        EXPECT_EQ(__quorlsroom->warpGrid[0], 1);             // far corners are thin noise
        if (c.key) inworld::hold(*h, c.key, c.steps);
        h->tick();
        EXPECT_EQ(p->x, 155 + c.dx / 3);
        EXPECT_EQ(p->y, 445 + c.dy / 3);
        h->markOutput();
        inworld::press(*h, KEY_A);
        EXPECT_FALSE(_GLOBAL_WARPING);
        EXPECT_EQ(p->x, 155 + c.dx);
        EXPECT_EQ(p->y, 445 + c.dy);
        EXPECT_EQ(p->falling, 1);
        EXPECT_NE(outputSinceMark().find("CRACK THREE"), std::string::npos);
        int portals = countOfKind(8);
        EXPECT_LE(portals, 9);
        for (Entity* e = __quorlsroom->head; e; e = e->next) {
            if (e->kind != 8) continue;
            // Made at a cell centre; a portal moves itself back to the cell's corner.
            float ox = e->x - static_cast<int>(p->x) / 10 * 10,
                  oy = e->y - static_cast<int>(p->y) / 10 * 10;
            EXPECT_TRUE(std::fabs(ox) >= 10 && std::fabs(ox) <= 50 && std::fmod(ox, 10) == 0) << ox;
            EXPECT_TRUE(std::fabs(oy) >= 10 && std::fabs(oy) <= 50 && std::fmod(oy, 10) == 0) << oy;
        }
        _GLOBAL_warp = false;
    }
}

TEST_F(PlayerInWorld, NoiseThrowsAWarpingPlayerBackToItsStart) {
    obj_player* p = startWarpingPlayer();
    ASSERT_TRUE(_GLOBAL_WARPING);
    h->markOutput();
    inworld::hold(*h, KEY_RIGHT, 80);
    // Never more than a few cells out: the noise ring starts 46.5 pixels away.
    EXPECT_LT(p->x, 155 + 50.0f);
    EXPECT_NE(outputSinceMark().find("start position = 155 445"), std::string::npos);
    // With the story at 4 the warping player is frozen and ACTION does nothing.
    _GLOBAL_PIZZASLEFT = 4;
    float x = p->x;
    inworld::hold(*h, KEY_RIGHT, 3);
    inworld::tap(*h, KEY_A);
    EXPECT_EQ(p->x, x);
    EXPECT_TRUE(_GLOBAL_WARPING);
    _GLOBAL_PIZZASLEFT = 1;
    inworld::tap(*h, KEY_A);
    EXPECT_FALSE(_GLOBAL_WARPING);
    _GLOBAL_warp = false;
}

TEST_F(PlayerInWorld, AHookInAnOpenColumnClimbs240PixelsLays20LinksAndExpires) {
    enterRoom(40, 0);
    clearPatch(12, 18, -48, 44, 45);
    obj_player* p = newPlayer(153, 445);
    h->tick(6);
    const double pitch = ss_getfreq(_GLOBAL_rope3);
    inworld::tap(*h, KEY_A);
    ASSERT_EQ(countOfKind(32), 1);
    auto* hook = static_cast<obj_hookshot*>(__quorlsroom->instance_nearest(0, 0, 32));
    const float startY = 441;  // made at y - 4; it steps in the launch frame too
    h->tick(57);               // 59 steps so far (the press took two frames)
    ASSERT_EQ(countOfKind(32), 1) << "expired too early";
    EXPECT_EQ(hook->y, startY - 4 * 59);
    EXPECT_EQ(countOfKind(33), 19);
    EXPECT_NEAR(ss_getfreq(_GLOBAL_rope3), pitch + 19 * 2000, 1) << "each link raises the tone";
    h->tick();  // the 60th step lays the 20th link, and its end step lets go
    EXPECT_EQ(hook->y, startY - 240) << "60 climbs of 4 pixels";
    EXPECT_EQ(hook->linkTimer, 3) << "a 20th link was laid";
    EXPECT_EQ(hook->life, 0);
    EXPECT_EQ(countOfKind(32), 0);
    EXPECT_EQ(countOfKind(33), 0);
    EXPECT_EQ(p->jump, 0);
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "WALKING");
    EXPECT_NEAR(ss_getfreq(_GLOBAL_rope3), pitch, 1);
}

TEST_F(PlayerInWorld, AHookUnderACeilingBitesAndPullsThePlayerUp) {
    enterRoom(40, 0);
    clearPatch(12, 18, 20, 44, 45);
    for (int c = 12; c <= 18; ++c) __quorlsroom->setTile(c, 43, LUMP);  // right above the hook
    obj_player* p = newPlayer(153, 445);
    h->tick(6);
    h->pressKey(KEY_A);
    h->tick();
    h->releaseKey(KEY_A);
    // It bit in its first step, pulled, and the player touching it took it down.
    EXPECT_EQ(p->reel, 1);
    EXPECT_EQ(countOfKind(32), 0);
    EXPECT_EQ(countOfKind(33), 0);
    h->tick(20);

    // Higher up: the hook climbs, bites, the player rises to it.
    for (int c = 12; c <= 18; ++c) __quorlsroom->setTile(c, 43, EMPTY);
    for (int c = 12; c <= 18; ++c) __quorlsroom->setTile(c, 38, LUMP);
    p = newPlayer(153, 445);
    h->tick(6);
    inworld::tap(*h, KEY_A);
    h->tick(40);
    EXPECT_EQ(countOfKind(32), 0) << "reached and gone";
    EXPECT_EQ(countOfKind(33), 0);
    EXPECT_EQ(p->reel, 0);
    h->tick(40);
    EXPECT_EQ(p->y + 5, 450.0f) << "fell back to the floor";
}

TEST_F(PlayerInWorld, TheInstantShotStopsUnderTheCeilingOrAtTheTopOfTheGrid) {
    enterRoom(40, 0);
    clearPatch(12, 18, -48, 47, 48);
    __quorlsroom->setTile(15, 43, LUMP);
    Entity* shot = instance_create(155, 470, new obj_instantshot(__quorlsroom));
    h->tick();
    EXPECT_EQ(shot->y, 440.0f);
    std::vector<float> links;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == 35) links.push_back(e->y);
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<float>{443, 453, 463}));
    shot->instance_destroy();

    // No solid tile above at all: the climb ends at the grid's top.
    Entity* high = instance_create(135, 470, new obj_instantshot(__quorlsroom));
    h->tick();
    EXPECT_EQ(high->y, -480.0f);
    EXPECT_EQ(static_cast<obj_instantshot*>(high)->attached, 1);
}

TEST_F(PlayerInWorld, ReachingTheInstantShotTakesAMagicTrailAlongButNotRopeLinks) {
    enterRoom(40, 0);
    clearPatch(12, 18, -48, 48, 49);
    __quorlsroom->setTile(15, 38, LUMP);  // the shot stops at y = 390
    // Away from the player's column: a magic block's trail and a rope link.
    Entity* trail[] = {instance_create(175, 300, new obj_magicropelength(__quorlsroom)),
                       instance_create(175, 320, new obj_magicropelength(__quorlsroom))};
    Entity* rope = instance_create(175, 340, new obj_instantrope(__quorlsroom));
    // As an arrival from below by hookshot places them.
    obj_player* p = newPlayer(155, 480);
    p->jump = p->reel = 1;
    Entity* shot = instance_create(155, 470, new obj_instantshot(__quorlsroom));
    int steps = 0;
    while (!shot->destroyed && steps < 40) {
        h->tick();
        ++steps;
    }
    ASSERT_EQ(shot->destroyed, 1) << "the rising player never reached the shot";
    ASSERT_EQ(p->destroyed, 0);
    EXPECT_EQ(p->jump, 1) << "still rising";
    for (Entity* link : trail) EXPECT_EQ(link->destroyed, 1) << "the trail goes with the shot";
    EXPECT_EQ(countOfKind(KIND_MAGICROPELENGTH), 0);
    EXPECT_EQ(rope->destroyed, 0) << "rope links stay until touched";
    float top = p->y;
    for (int i = 0; i < 4; ++i) {
        h->tick();
        top = std::min(top, p->y);
    }
    EXPECT_EQ(top, 396.0f) << "rose on until its head met the ceiling";
    EXPECT_EQ(p->falling, 1);
}

// A player pulled up (as an arrival from below, at any x) rises until a
// ceiling meets its box, 2 pixels to each side: a ledge in the next column,
// a pixel beyond the box, does not stop it.
TEST_F(PlayerInWorld, ARisingPlayerStopsOnlyUnderCeilingsItsBoxMeets) {
    const struct {
        const char* what;
        float x;
        int ledgeColumn;
    } cases[] = {
        {"a ledge a pixel right of the box", 157, 16},
        {"a ledge a pixel left of the box", 152, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(12, 18, 10, 44, 45);
        __quorlsroom->setTile(15, 30, LUMP);             // the ceiling over the box
        __quorlsroom->setTile(c.ledgeColumn, 40, LUMP);  // the ledge beside it
        obj_player* p = newPlayer(c.x, 445);
        h->tick(6);
        p->jump = p->reel = 1;
        float top = p->y;
        for (int i = 0; i < 40; ++i) {
            h->tick();
            top = std::min(top, p->y);
        }
        EXPECT_EQ(top, 317.0f) << "rose 4 pixels a step until its head met row 30";
    }
}

// The way the player faced when it died is the way its upload faces
// (obj_uploadSelf's draw reads it).
TEST_F(PlayerInWorld, ADeathRemembersTheWayThePlayerFaced) {
    const struct {
        int key;
        bool right;
    } cases[] = {{KEY_LEFT, false}, {KEY_RIGHT, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right ? "facing right" : "facing left");
        enterRoom(40, 0);
        clearPatch(8, 20, 10, 44, 45);
        obj_player* p = newPlayer(155, 445);
        h->tick(6);
        inworld::hold(*h, c.key, 2);
        _GLOBAL_RIGHT = !c.right;
        __quorlsroom->setTile(static_cast<int>(p->x) / 10, 44, WATER);
        h->markOutput();
        h->tick();
        EXPECT_NE(outputSinceMark().find("NOMMUS"), std::string::npos);
        EXPECT_EQ(_GLOBAL_RIGHT, c.right);
        h->tick(2);
    }
}

// A dimension door opens to ACTION only where the player's box meets its
// inner part (x + 2 to x + 8). Falling past, the player launches nothing
// that would hold the door shut.
TEST_F(PlayerInWorld, ADimensionDoorOpensOnlyWhereThePlayersBoxMeetsIt) {
    const struct {
        const char* what;
        int beyond;  // the box's first column less the door's x
        bool opens;
    } cases[] = {
        {"a pixel right of its inner part", 9, false},
        {"meeting its inner part's last column", 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        _GLOBAL_DARKWORLD = false;
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        instance_create(150, 300, new obj_dimensiondoor(__quorlsroom));
        h->tick(31);  // its unlock
        obj_player* p = newPlayer(0, 280);
        p->x = static_cast<float>(150 + c.beyond - p->hitbox.left);
        bool opened = false;
        for (int i = 0; i < 20 && !opened; ++i) {
            inworld::tap(*h, KEY_A);
            opened = _GLOBAL_DARKWORLD;
        }
        EXPECT_EQ(opened, c.opens);
        _GLOBAL_DARKWORLD = false;
    }
}

// Arrived on a block across a side (entry 5), the player rides it: the
// block holds it from walking, every step.
TEST_F(PlayerInWorld, AnArrivalByBlockCannotWalk) {
    enterRoom(40, 0);  // from a room begun with a player, as a crossing leaves one
    _GLOBAL_x = 330;
    _GLOBAL_y = 445;
    _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = false;
    enterRoom(41, 5);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->facingRight, 1);
    inworld::hold(*h, KEY_LEFT, 5);
    EXPECT_EQ(player()->facingRight, 1) << "it never walked";
    EXPECT_EQ(player()->x, 5.0f);
    h->tick(70);
}

// A death's burst: 128 bits that fly for 30 steps.
TEST_F(PlayerInWorld, APastSelfsBitsLastThirtySteps) {
    enterRoom(40, 0);
    h->tick(6);
    ASSERT_NE(player(), nullptr);
    __quorlsroom->setTile(static_cast<int>(player()->x) / 10, static_cast<int>(player()->y) / 10,
                          WATER);
    h->tick();
    for (int i = 0; i < 4 && countOfKind(KIND_PASTSELFBIT) == 0; ++i) h->tick();
    EXPECT_EQ(countOfKind(KIND_PASTSELFBIT), 128);
    h->tick(25);
    EXPECT_GT(countOfKind(KIND_PASTSELFBIT), 0);
    h->tick(10);
    EXPECT_EQ(countOfKind(KIND_PASTSELFBIT), 0);
}

// The player takes down what it touches: a bitten hook or a stopped shot
// (their box: 3 pixels left, 2 right, 1 up and 8 down of them) and a link
// of either kind (1 pixel around it). Each pair puts the player's box a
// pixel short of one edge, then on it. The hook and the shot hang under a
// lump.
TEST_F(PlayerInWorld, ThePlayerTakesDownHooksShotsAndLinksOnlyWhereItsBoxMeetsThem) {
    enum Thing { HOOK, SHOT, LINK, MAGIC_LINK };
    enum Side { RIGHT_OF, LEFT_OF, BELOW, ABOVE };
    const struct {
        const char* what;
        Thing thing;
        Side side;
        int edge;  // the box's nearest pixel to the thing at (150, 300)
        bool takes;
    } cases[] = {
        {"right of a hook, a pixel short", HOOK, RIGHT_OF, 153, false},
        {"right of a hook, meeting it", HOOK, RIGHT_OF, 152, true},
        {"left of a hook, a pixel short", HOOK, LEFT_OF, 146, false},
        {"left of a hook, meeting it", HOOK, LEFT_OF, 147, true},
        {"below a hook, a pixel short", HOOK, BELOW, 309, false},
        {"below a hook, meeting it", HOOK, BELOW, 308, true},
        {"above a hook, a pixel short", HOOK, ABOVE, 298, false},
        {"above a hook, meeting it", HOOK, ABOVE, 299, true},
        {"right of a shot, a pixel short", SHOT, RIGHT_OF, 153, false},
        {"right of a shot, meeting it", SHOT, RIGHT_OF, 152, true},
        {"left of a shot, a pixel short", SHOT, LEFT_OF, 146, false},
        {"left of a shot, meeting it", SHOT, LEFT_OF, 147, true},
        {"below a shot, a pixel short", SHOT, BELOW, 309, false},
        {"below a shot, meeting it", SHOT, BELOW, 308, true},
        {"above a shot, a pixel short", SHOT, ABOVE, 298, false},
        {"above a shot, meeting it", SHOT, ABOVE, 299, true},
        {"right of a link, a pixel short", LINK, RIGHT_OF, 152, false},
        {"right of a link, meeting it", LINK, RIGHT_OF, 151, true},
        {"left of a link, a pixel short", LINK, LEFT_OF, 148, false},
        {"left of a link, meeting it", LINK, LEFT_OF, 149, true},
        {"below a link, a pixel short", LINK, BELOW, 302, false},
        {"below a link, meeting it", LINK, BELOW, 301, true},
        {"above a link, a pixel short", LINK, ABOVE, 298, false},
        {"above a link, meeting it", LINK, ABOVE, 299, true},
        {"right of a block's link, a pixel short", MAGIC_LINK, RIGHT_OF, 152, false},
        {"right of a block's link, meeting it", MAGIC_LINK, RIGHT_OF, 151, true},
        {"left of a block's link, a pixel short", MAGIC_LINK, LEFT_OF, 148, false},
        {"left of a block's link, meeting it", MAGIC_LINK, LEFT_OF, 149, true},
        {"below a block's link, a pixel short", MAGIC_LINK, BELOW, 302, false},
        {"below a block's link, meeting it", MAGIC_LINK, BELOW, 301, true},
        {"above a block's link, a pixel short", MAGIC_LINK, ABOVE, 298, false},
        {"above a block's link, meeting it", MAGIC_LINK, ABOVE, 299, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        __quorlsroom->setTile(14, 29, LUMP);
        // Made before the player, so it steps first and sees where the player was put.
        Entity* thing =
            c.thing == HOOK   ? instance_create(150, 300, new obj_hookshot(__quorlsroom))
            : c.thing == SHOT ? instance_create(150, 300, new obj_instantshot(__quorlsroom))
            : c.thing == LINK ? instance_create(150, 300, new obj_ropelength(__quorlsroom))
                              : instance_create(150, 300, new obj_magicropelength(__quorlsroom));
        obj_player* p = newPlayer(0, 0);
        const Orvex::Hitbox& b = p->hitbox;
        const int lastColumn = b.left + b.width - 1, lastRow = b.top + b.height - 1;
        switch (c.side) {
            case RIGHT_OF: p->x = static_cast<float>(c.edge - b.left), p->y = 300; break;
            case LEFT_OF: p->x = static_cast<float>(c.edge - lastColumn), p->y = 300; break;
            case BELOW: p->x = 150, p->y = static_cast<float>(c.edge - b.top); break;
            case ABOVE: p->x = 150, p->y = static_cast<float>(c.edge - lastRow); break;
        }
        p->reel = 1;  // held up as by a bitten hook: a fall would take every link away
        h->tick();
        EXPECT_EQ(thing->destroyed == 1, c.takes);
        EXPECT_EQ(thing->y, 300.0f) << "the hook bit and the shot stopped at once";
    }
    // Falling, the player takes every rope link away, wherever it hangs.
    enterRoom(40, 0);
    clearPatch(4, 28, 10, 44, 45);
    Entity* far = instance_create(250, 100, new obj_ropelength(__quorlsroom));
    newPlayer(150, 300);
    h->tick();
    EXPECT_EQ(far->destroyed, 1);
}

struct EdgeCase {
    const char* what;
    int room;
    const char* mode;
    float x, y;
    int nextRoom, entry;   // Game's afterwards (-1: unchanged)
    float afterX, afterY;  // the probe's position afterwards
    int storedX, storedY;
    bool left, up, down;
    bool restarts;
};

TEST_F(PlayerInWorld, EdgeCrossingsFollowTheTable) {
    const EdgeCase cases[] = {
        // clang-format off
        {"x = 320 is no exit", 3, "WALKING", 320, 445, -1, -1, 320, 445, -99, -99, false, false, false, false},
        {"x = 320.5 stores 320", 3, "WALKING", 320.5f, 445, 19, 4, 320.5f, 445, 320, 445, false, false, false, false},
        {"x = 320.05 is past it", 3, "WALKING", 320.05f, 445, 19, 4, 320.05f, 445, 320, 445, false, false, false, false},
        {"y = 0 is no exit", 3, "WALKING", 100, 0, -1, -1, 100, 0, -99, -99, false, false, false, false},
        {"y = 480.05 is past the bottom", 3, "WALKING", 100, 480.05f, 51, 4, 100, 480.05f, 100, 480, false, false, true, false},
        {"x = -0.5 stores 0", 3, "WALKING", -0.5f, 445, 4, 4, -0.5f, 445, 0, 445, true, false, false, false},
        {"room 3's corner: the top wins", 3, "WALKING", 321, -1, 5, 4, 321, -1, 321, -1, false, true, false, false},
        {"room 2's corner wraps twice", 2, "WALKING", 321, 481, -1, -1, 0, 0, 0, 481, false, false, true, false},
        {"room 21 left on foot wraps", 21, "WALKING", -1, 445, -1, -1, 320, 445, -1, 445, true, false, false, false},
        {"room 21 left by magic restarts", 21, "MAGIC", -1, 445, -1, 5, -1, 445, -1, 445, true, false, false, true},
        {"room 21 bottom on foot restarts", 21, "WALKING", 100, 481, -1, 4, 100, 481, 100, 481, false, false, true, true},
        {"hookshot at the right does nothing", 3, "HOOKSHOT", 321, 445, -1, -1, 321, 445, 321, 445, false, false, false, false},
        {"room 18's right does nothing", 18, "FERRY", 321, 445, -1, -1, 321, 445, 321, 445, false, false, false, false},
        {"by boat from room 8", 8, "FERRY", 321, 445, 9, 6, 321, 445, 321, 445, false, false, false, false},
        // clang-format on
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(c.room, 0);
        const int entryBefore = game->entryPosition;
        Entity* probe = instance_create(c.x, c.y, new Probe(__quorlsroom));
        _GLOBAL_x = _GLOBAL_y = -99;
        _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = false;
        _GLOBAL_MODEOFTRAVEL = c.mode;
        h->markOutput();
        VornsCrazyOutsideOfRoomCode(probe);
        std::string out = outputSinceMark();
        EXPECT_EQ(game->nextRoom, c.nextRoom < 0 ? c.room : c.nextRoom);
        EXPECT_EQ(game->entryPosition, c.entry < 0 ? entryBefore : c.entry);
        EXPECT_EQ(probe->x, c.afterX);
        EXPECT_EQ(probe->y, c.afterY);
        EXPECT_EQ(_GLOBAL_x, c.storedX);
        EXPECT_EQ(_GLOBAL_y, c.storedY);
        if (c.storedX != -99) {
            EXPECT_EQ(_GLOBAL_LEFT, c.left);
            EXPECT_EQ(_GLOBAL_UP, c.up);
            EXPECT_EQ(_GLOBAL_DOWN, c.down);
        }
        EXPECT_EQ(out.find("room restart()") != std::string::npos, c.restarts) << out;
        if (c.up) {
            EXPECT_NE(out.find("End of going up.\n\t_POSITION = 4\n\t_MODEOFTRAVEL = WALKING"),
                      std::string::npos);
        }
        probe->instance_destroy();
        game->nextRoom = room;
        game->entryPosition = 0;
        h->tick(2);  // lets a requested restart happen
    }

    // While warping nothing at all is written.
    enterRoom(3, 0);
    Entity* probe = instance_create(330, 445, new Probe(__quorlsroom));
    _GLOBAL_WARPING = true;
    _GLOBAL_x = -99;
    _GLOBAL_MODEOFTRAVEL = "WALKING";
    VornsCrazyOutsideOfRoomCode(probe);
    EXPECT_EQ(_GLOBAL_x, -99);
    EXPECT_EQ(game->nextRoom, 3);
    _GLOBAL_WARPING = false;
    probe->instance_destroy();
}

// Each crossing sets all three edge flags the next room's arrival reads
// (scQuorlsRoom's playerCreateX and playerCreateY): a right crossing after
// a left, top or bottom one must not arrive as from that edge, nor a bottom
// crossing after a top one as from below.
TEST_F(PlayerInWorld, ACrossingForgetsTheEdgesCrossedBefore) {
    const struct {
        const char* what;
        float x, y;
        bool left, up, down;
    } cases[] = {
        {"right after left, top and bottom", 321, 445, false, false, false},
        {"bottom after top (the side's flag stays)", 100, 481, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(3, 0);
        Entity* probe = instance_create(c.x, c.y, new Probe(__quorlsroom));
        _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = true;
        _GLOBAL_MODEOFTRAVEL = "WALKING";
        VornsCrazyOutsideOfRoomCode(probe);
        EXPECT_EQ(_GLOBAL_LEFT, c.left);
        EXPECT_EQ(_GLOBAL_UP, c.up);
        EXPECT_EQ(_GLOBAL_DOWN, c.down);
        probe->instance_destroy();
        game->nextRoom = room;
        game->entryPosition = 0;
        _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = false;
        h->tick(2);
    }
}

TEST_F(PlayerInWorld, BoatsAtTheRightEdge) {
    // A shiny ferry in room 8: onward to room 9's spawn marker.
    enterRoom(8, 0);
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n)
        *PROGRESS_SLOTS[4 + n] = pizzaMarker(n);  // the shiny boat's condition
    instance_create(200, 440, new obj_shinyferry(__quorlsroom));
    for (int n = 1; n <= PIZZA_SLOT_COUNT; ++n) *PROGRESS_SLOTS[4 + n] = 0;
    Entity* probe = instance_create(321, 445, new Probe(__quorlsroom));
    _GLOBAL_MODEOFTRAVEL = "FERRY";
    VornsCrazyOutsideOfRoomCode(probe);
    EXPECT_EQ(game->nextRoom, 9);
    EXPECT_EQ(game->entryPosition, 0);
    game->nextRoom = 8;
    game->entryPosition = 0;
    probe->instance_destroy();

    // Room 17: one second colour screen, however long the boat stays out.
    enterRoom(17, 0);
    probe = instance_create(321, 445, new Probe(__quorlsroom));
    _GLOBAL_MODEOFTRAVEL = "FERRY";
    for (int i = 0; i < 3; ++i) VornsCrazyOutsideOfRoomCode(probe);
    EXPECT_EQ(countOfKind(6), 1);
    EXPECT_EQ(game->nextRoom, 17);
    probe->instance_destroy();
    _GLOBAL_MODEOFTRAVEL = "WALKING";
}

// A death in the player's first four steps goes back through the history;
// from the fifth on it rebuilds the room.
TEST_F(PlayerInWorld, TheGraceIsThePlayersFirstFourSteps) {
    const struct {
        int step;
        bool goesBack;
    } cases[] = {{4, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("a death in step " + std::to_string(c.step));
        enterRoom(40, 0);
        clearPatch(8, 20, 30, 44, 45);
        _GLOBAL_ROOMS = {3};
        _GLOBAL_POSITIONS = {0};
        newPlayer(155, 445);
        h->tick(c.step - 1);
        __quorlsroom->setTile(15, 44, WATER);
        h->markOutput();
        h->tick();
        EXPECT_NE(outputSinceMark().find(c.goesBack ? "NOMMUS NINE" : "NOMMUS EIGHT"),
                  std::string::npos);
        EXPECT_EQ(_GLOBAL_ROOMS.empty(), c.goesBack);
        h->tick(2);
    }
}

// The room goes into the history once the player stands more than 10
// pixels from where it was made.
TEST_F(PlayerInWorld, TheHistoryWaitsForMoreThanTenPixelsFromTheStart) {
    const struct {
        const char* what;
        float startY;  // 444: it drops a pixel onto the floor first
        int along;
        bool pushed;
    } cases[] = {
        {"10 pixels along", 445, 10, false},
        {"11 pixels along", 445, 11, true},
        {"10 along and 1 down", 444, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(8, 20, 30, 44, 45);
        _GLOBAL_ROOMS.clear();
        _GLOBAL_POSITIONS.clear();
        obj_player* p = newPlayer(155, c.startY);
        h->tick(3);
        ASSERT_EQ(p->y, 445.0f);
        while (p->x < 155 + c.along) inworld::hold(*h, KEY_RIGHT, 1);
        h->tick(2);
        EXPECT_EQ(p->x, 155.0f + c.along);
        EXPECT_EQ(_GLOBAL_ROOMS.empty(), !c.pushed);
    }
}

// A warp from the ground hums; the first ordinary step after it ends
// silences the hum. One begun on an escalator does not hum.
TEST_F(PlayerInWorld, AWarpFromTheGroundHumsUntilItEnds) {
    startWarpingPlayer();
    ASSERT_TRUE(_GLOBAL_WARPING);
    EXPECT_EQ(ss_islooping(_GLOBAL_hum3), 1);
    h->tick(3);
    EXPECT_EQ(ss_islooping(_GLOBAL_hum3), 1) << "on through the warp";
    inworld::press(*h, KEY_A);
    ASSERT_FALSE(_GLOBAL_WARPING);
    h->tick();
    EXPECT_EQ(ss_isplaying(_GLOBAL_hum3), 0);
    h->tick(40);

    enterRoom(40, 0);
    clearPatch(4, 28, 10, 44, 45);
    _GLOBAL_ladders = true;
    for (int r = 40; r <= 44; ++r) __quorlsroom->setTile(15, r, ESCALATOR);
    newPlayer(155, 445);
    h->tick(6);
    inworld::tap(*h, KEY_A);
    ASSERT_TRUE(_GLOBAL_WARPING);
    EXPECT_EQ(ss_isplaying(_GLOBAL_hum3), 0);
    inworld::tap(*h, KEY_A);
    _GLOBAL_ladders = _GLOBAL_warp = false;
    h->tick(40);
}

// Falling past a wall a pixel beside its box, the player falls as it does
// in the open.
TEST_F(PlayerInWorld, AWallAPixelBesideTheBoxLeavesAFallAsInTheOpen) {
    const auto fall = [](float x, int wallColumn) {
        enterRoom(40, 0);
        clearPatch(12, 18, 10, 44, 45);
        if (wallColumn)
            for (int r = 30; r <= 44; ++r) __quorlsroom->setTile(wallColumn, r, LUMP);
        obj_player* p = newPlayer(x, 300);
        std::vector<float> ys;
        for (int i = 0; i < 45; ++i) {
            h->tick();
            ys.push_back(p->y);
        }
        return ys;
    };
    const struct {
        const char* what;
        float x;
        int wallColumn;
    } cases[] = {
        {"a wall on the left", 152, 14},
        {"a wall on the right", 157, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> open = fall(c.x, 0);
        ASSERT_EQ(open.back(), 445.0f);
        EXPECT_EQ(fall(c.x, c.wallColumn), open);
    }
}

// Once the floor goes from under a player whose hook is flying, it falls
// on foot: the hook and its links go, and it walks again where it lands.
TEST_F(PlayerInWorld, AFallTakesTheFlyingHookAwayAndTheLandingWalks) {
    enterRoom(40, 0);
    clearPatch(12, 18, -48, 46, 47);
    __quorlsroom->setTile(15, 45, LUMP);
    obj_player* p = newPlayer(155, 445);
    h->tick(6);
    inworld::tap(*h, KEY_A);
    ASSERT_EQ(countOfKind(KIND_HOOKSHOT), 1);
    ASSERT_EQ(_GLOBAL_MODEOFTRAVEL, "HOOKSHOT");
    h->tick(6);
    ASSERT_GT(countOfKind(KIND_ROPELENGTH), 0);
    __quorlsroom->setTile(15, 45, EMPTY);
    h->tick();
    EXPECT_EQ(p->falling, 1);
    EXPECT_EQ(countOfKind(KIND_HOOKSHOT), 0);
    EXPECT_EQ(countOfKind(KIND_ROPELENGTH), 0);
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "WALKING");
    h->tick(20);
    ASSERT_EQ(p->y, 465.0f);
    inworld::hold(*h, KEY_RIGHT, 5);
    EXPECT_EQ(p->x, 160.0f);
}

// In rooms 5, 6 and 8 the first marker's player begins by rising.
TEST_F(PlayerInWorld, TheFirstMarkersPlayerRisesInRoomsFiveSixAndEight) {
    const struct {
        int room;
        bool rises;
    } cases[] = {{6, true}, {8, true}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        enterRoom(c.room, 0);
        ASSERT_NE(player(), nullptr);
        EXPECT_EQ(player()->jump == 1 && player()->reel == 1, c.rises);
    }
}

// At the story's last stage ACTION on the ground launches nothing.
TEST_F(PlayerInWorld, NoToolsAtTheStorysLastStage) {
    enterRoom(40, 0);
    clearPatch(8, 20, 10, 44, 45);
    newPlayer(153, 445);
    h->tick(6);
    const int pizzasLeft = _GLOBAL_PIZZASLEFT;
    _GLOBAL_PIZZASLEFT = 4;
    inworld::tap(*h, KEY_A);
    _GLOBAL_PIZZASLEFT = pizzasLeft;
    EXPECT_EQ(countOfKind(KIND_HOOKSHOT), 0);
}

// While the ghost timer reads 30 ACTION at a computer opens nothing.
TEST_F(PlayerInWorld, AComputerIgnoresTheActionWhileTheGhostTimerReadsThirty) {
    const struct {
        int timer;
        bool computes;
    } cases[] = {{30, false}, {31, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ghost timer " + std::to_string(c.timer));
        enterRoom(41, 0);
        clearPatch(4, 28, 10, 44, 45);
        Entity* computer = instance_create(100, 440, new obj_computer(__quorlsroom));
        newPlayer(static_cast<float>(100 + computer->hitbox.left + 2), 445);
        h->tick(6);
        _GLOBAL_GHOSTTIMER = c.timer;
        inworld::tap(*h, KEY_A);
        EXPECT_EQ(_GLOBAL_COMPUTING, c.computes);
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_TERMINAL || e == computer) e->instance_destroy();
        _GLOBAL_COMPUTING = false;
        _GLOBAL_GHOSTTIMER = 0;
        h->tick();
    }
}

// Feet in a tile's last row stand on it; a pixel lower they fall. The box
// (x 157 to 161) stays clear of the lump's inner part. A player let go in
// the air (as by a ghost) keeps its fall speed: it stands there too.
TEST_F(PlayerInWorld, FeetInATilesLastRowStandOnIt) {
    const struct {
        const char* what;
        float y;
        int fallSpeed;
        bool stands;
    } cases[] = {
        {"feet in its last row", 305, 0, true},
        {"feet a pixel under it", 306, 0, false},
        {"feet in its last row, let go mid-fall", 305, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        __quorlsroom->setTile(15, 30, LUMP);
        obj_player* p = newPlayer(159, c.y);
        p->fallSpeed = c.fallSpeed;
        h->tick(3);
        EXPECT_EQ(p->y == c.y, c.stands) << "y = " << p->y;
    }
}

// A rider launched by magic travels by boat when the feet's look, x - 2 to
// x + 2 and one pixel under them, meets a boat's hull (x + 1 to x + 9, y + 7
// to y + 9 of the boat). Each boat is made just before ACTION, after the
// player, so that it cannot take the standing player aboard first.
TEST_F(PlayerInWorld, ARiderLaunchedByMagicBesideABoatTravelsByBoatOnlyWhereItsFeetMeetTheHull) {
    const struct {
        const char* what;
        float boatX, boatY;
        bool byBoat;
    } cases[] = {
        {"hull a pixel right of the feet", 157, 441, false},
        {"hull meeting the feet's last column", 156, 441, true},
        {"hull a pixel left of the feet", 143, 441, false},
        {"hull meeting the feet's first column", 144, 441, true},
        {"hull's top a pixel under the look", 150, 444, false},
        {"hull's top at the look's last row", 150, 443, true},
        {"hull's last row at the feet's row", 150, 440, true},
        {"hull's last row a pixel above the feet", 150, 439, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(4, 28, 10, 44, 45);
        obj_player* p = newPlayer(155, 445);
        h->tick(6);
        _GLOBAL_magic = true;
        instance_create(c.boatX, c.boatY, new obj_ferry(__quorlsroom));
        inworld::tap(*h, KEY_A);
        _GLOBAL_magic = false;
        ASSERT_EQ(p->travel, 1);
        EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, c.byBoat ? "FERRY" : "MAGIC");
        h->tick(70);
    }
}

// Whatever the mode of travel when a warp began (a hook taken down under a
// low ceiling leaves the player standing with HOOKSHOT), the landing after
// its end is on foot.
TEST_F(PlayerInWorld, TheLandingAfterAWarpIsOnFoot) {
    obj_player* p = startWarpingPlayer();
    ASSERT_TRUE(_GLOBAL_WARPING);
    _GLOBAL_MODEOFTRAVEL = "HOOKSHOT";
    inworld::press(*h, KEY_A);
    ASSERT_FALSE(_GLOBAL_WARPING);
    ASSERT_EQ(p->falling, 1);
    h->tick();
    EXPECT_EQ(p->falling, 0);
    EXPECT_EQ(p->y, 445.0f);
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "WALKING");
    _GLOBAL_warp = false;
    h->tick(40);
}

// A player who fell onto a boat rides it still falling as fast as it was;
// the hook it launches from the deck pulls it up 4 pixels a step all the
// same.
TEST_F(PlayerInWorld, AHookLaunchedByARiderWhoFellAboardPullsFourPixelsAStep) {
    enterRoom(40, 9);
    clearPatch(4, 28, 10, 44, 45);
    // A ceiling over all, and a wall the boat stops before.
    for (int c = 4; c <= 28; ++c) __quorlsroom->setTile(c, 30, LUMP);
    __quorlsroom->setTile(14, 44, LUMP);
    instance_create(100, 440, new obj_ferry(__quorlsroom));
    obj_player* p = newPlayer(105, 405);
    h->tick(40);
    ASSERT_EQ(p->travel, 1) << "aboard";
    ASSERT_NE(p->fallSpeed, 0) << "boarded mid-fall";
    inworld::tap(*h, KEY_A);
    for (int i = 0; i < 60 && !p->reel; ++i) h->tick();
    ASSERT_EQ(p->reel, 1) << "the hook bit";
    for (int i = 0; i < 3; ++i) {
        const float y = p->y;
        h->tick();
        EXPECT_EQ(p->y, y - 4);
    }
    h->tick(70);
}

// An escalator carries the player up until the row over its head, from
// y - 5, is solid.
TEST_F(PlayerInWorld, AnEscalatorStopsThePlayerWithItsHeadUnderACeiling) {
    enterRoom(40, 0);
    clearPatch(4, 28, 10, 44, 45);
    _GLOBAL_ladders = true;
    for (int r = 30; r <= 33; ++r) __quorlsroom->setTile(15, r, ESCALATOR);
    __quorlsroom->setTile(15, 29, LUMP);
    obj_player* p = newPlayer(155, 325);
    h->tick(40);
    EXPECT_EQ(p->onEscalator, 1);
    EXPECT_EQ(p->y, 304.0f) << "head at 299, the ceiling's last row";
    _GLOBAL_ladders = false;
}

// Pulled up by a hook, the player turns to the key held; the reel ends
// under the ceiling a pixel to the left for a player facing left.
TEST_F(PlayerInWorld, AReelingPlayerTurnsToTheKeyHeld) {
    const struct {
        const char* what;
        int face, turn;
        bool right;
    } cases[] = {
        {"turning right", KEY_LEFT, KEY_RIGHT, true},
        {"turning left", KEY_RIGHT, KEY_LEFT, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(40, 0);
        clearPatch(12, 18, 20, 44, 45);
        for (int col = 12; col <= 18; ++col) __quorlsroom->setTile(col, 38, LUMP);
        obj_player* p = newPlayer(153, 445);
        h->tick(6);
        inworld::hold(*h, c.face, 2);
        h->tick(2);
        inworld::tap(*h, KEY_A);
        for (int i = 0; i < 80 && !p->reel; ++i) h->tick();
        ASSERT_EQ(p->reel, 1);
        h->pressKey(c.turn);
        for (int i = 0; i < 80 && p->reel; ++i) h->tick();
        EXPECT_EQ(p->facingRight, c.right ? 1 : 0);
        EXPECT_EQ(p->x, c.right ? 155.0f : 154.0f);
        h->releaseKey(c.turn);
        h->tick(40);
    }
}

// A player that walks to the left edge (x 0) and launches there, facing
// left, lays the magic block in the cell beyond the edge; in the same step
// the block takes the player onto its middle, out there.
TEST_F(PlayerInWorld, FacingLeftAtTheLeftEdgeTheMagicBlockRisesBeyondIt) {
    enterRoom(40, 0);
    clearPatch(0, 8, 10, 44, 45);
    obj_player* p = newPlayer(1, 445);
    h->tick(6);
    _GLOBAL_magic = true;
    h->pressKey(KEY_LEFT);
    h->pressKey(KEY_A);
    h->tick();
    h->releaseKey(KEY_A);
    h->releaseKey(KEY_LEFT);
    _GLOBAL_magic = false;
    Entity* block = __quorlsroom->instance_nearest(0, 0, KIND_MAGIC);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->x, -10.0f);
    EXPECT_EQ(p->x, -5.0f) << "over the block's middle";
}

}  // namespace

// A warp's end can throw the player over the top of room 7 into the sea at
// the bottom of room 9, where it drowns in its spawn grace. With no room to
// go back to, the room was rebuilt with the player in the same sea, for
// ever, the kill key waiting for a grace that never ran out. It starts at
// the entry-0 marker instead and lives on.
TEST_F(PlayerInWorld, ADeathOnArrivingWithNoHistoryStartsAtTheEntryZeroMarker) {
    enterRoom(40, 0);
    _GLOBAL_ROOMS.clear();
    _GLOBAL_POSITIONS.clear();
    _GLOBAL_UP = true;
    _GLOBAL_DOWN = _GLOBAL_LEFT = false;
    _GLOBAL_x = 130;
    _GLOBAL_y = 0;
    _GLOBAL_MODEOFTRAVEL = "WALKING";
    enterRoom(9, 4);
    h->tick(40);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->spawnGrace, 0) << "the player died again and again";
    EXPECT_LT(player()->y, 460.0f) << "out of the sea, on the boat by the entry-0 marker";
    EXPECT_EQ(game->entryPosition, 0);
    _GLOBAL_UP = false;

    // A player that came in at a spawn marker is rebuilt at that marker.
    enterRoom(40, 7);
    _GLOBAL_ROOMS.clear();
    _GLOBAL_POSITIONS.clear();
    ASSERT_NE(player(), nullptr);
    ASSERT_GT(player()->spawnGrace, 0);
    __quorlsroom->setTile(static_cast<int>(player()->x) / 10, static_cast<int>(player()->y) / 10,
                          WATER);
    h->tick(10);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(game->entryPosition, 7);
    EXPECT_GT(player()->x, 150.0f) << "at the entry-7 marker (190, 439)";
}

// A warp's end can throw the player over the top of room 30, whose top
// restarts the room with the player walking in from below: 480 pixels
// lower, in the floor. Where its box misses the inner part of the first
// floor cell it meets, nothing kills it there, and it could neither walk nor
// fall; with no history the kill key rebuilt it in the same place. It
// starts at the entry-0 marker instead, and the kill key leaves it walking.
TEST_F(PlayerInWorld, AWarpOverTheTopIntoTheFloorStartsAtTheEntryZeroMarker) {
    enterRoom(30, 0);
    _GLOBAL_warp = true;
    obj_player* p = newPlayer(285, 85);  // on the ledge by the right wall
    h->tick(6);
    ASSERT_FALSE(p->falling);
    inworld::tap(*h, KEY_A);
    ASSERT_TRUE(_GLOBAL_WARPING);
    h->pressKey(KEY_LEFT);
    h->pressKey(KEY_UP);
    h->tick(22);
    h->releaseKey(KEY_LEFT);
    h->tick(14);
    h->releaseKey(KEY_UP);
    // The warp's end scatters glitch portals by the random generator, and one
    // touched carries the player off; a state whose first draw makes none.
    for (unsigned state = 1;; ++state) {
        Randomizer::R = state;
        if (Randomizer::randomi(10) == 0) {
            Randomizer::R = state;
            break;
        }
    }
    inworld::press(*h, KEY_A);  // three times as far: 66 left, 108 up
    ASSERT_FALSE(_GLOBAL_WARPING);
    EXPECT_EQ(p->x, 219.0f);
    EXPECT_EQ(p->y, -23.0f);
    _GLOBAL_warp = false;
    h->tick(4);
    ASSERT_EQ(room, 30);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(game->entryPosition, 4) << "the top restarts the room, walking";
    EXPECT_TRUE(_GLOBAL_ROOMS.empty());
    EXPECT_LT(player()->y, 450.0f) << "not in the floor (row 45)";

    h->tick(6);
    inworld::tap(*h, KEY_K);
    h->tick(12);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(room, 30);
    const float x = player()->x;
    inworld::hold(*h, KEY_RIGHT, 10);
    EXPECT_GT(player()->x, x) << "the player walks after the kill key";
}
