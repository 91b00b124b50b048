// Room loading: the room file's records (tiles, objects, the end record and
// a file without one), the object factory's table, the tile grid with its
// backups and revert, grave removal, and the player placement by entry
// position and screen edge.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ObjectFactory.h"
#include "Orvex-Buffer.h"
#include "Orvex-Functions.h"
#include "Orvex-WallTime.h"
#include "RoomNames.h"
#include "harness/MakeTempFolder.h"
#include "harness/RoomFormat.h"
#include "obj_ferry.h"
#include "obj_player.h"
#include "obj_terminal_VORN.h"
#include "room_test_support.h"

namespace {

struct Record {
    unsigned short kind;
    short x;
    short y;
};

// A temporary game folder whose room 2 file the test writes.
class RoomLoading : public ::testing::Test {
protected:
    void SetUp() override {
        folder = harness::makeTempFolder("roomload");
        ASSERT_NE(folder, "");
        std::filesystem::create_directories(folder + "/quorls/Resources/ROOMS");
        Orvex::setApplicationPath(folder + "/quorls/quorls");
        SET_ALL_ROOM_NAMES();
        game = &controller;
        resetArrival();
    }
    void TearDown() override {
        if (scene) {
            scene->end();
            delete scene;
        }
        __quorlsroom = nullptr;
        game = nullptr;
        resetArrival();
        std::filesystem::remove_all(folder);
    }
    static void resetArrival() {
        _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = false;
        _GLOBAL_x = _GLOBAL_y = 0;
        _GLOBAL_PASTSELF = false;
        _GLOBAL_DARKWORLD = false;
        _GLOBAL_waterfalls = true;
    }

    void writeRoom(const std::vector<Record>& records, bool endRecord = true) {
        Orvex::Buffer b;
        b.setmode(Orvex::Buffer::WRITE);
        for (const Record& r : records) {
            b.writeuint16(r.kind);
            b.writeint16(r.x);
            b.writeint16(r.y);
        }
        if (endRecord) b.writeuint16(0xFFFF);
        ASSERT_TRUE(b.writetofile(folder + "/quorls/Resources/ROOMS/pizzaplace.quorlsroom"));
    }
    scQuorlsRoom* load(int entryPosition) {
        if (scene) {
            scene->end();
            delete scene;
        }
        controller.entryPosition = entryPosition;
        controller.player = nullptr;
        scene = new scQuorlsRoom(nullptr);
        scene->setID(2);
        scene->begin();
        return scene;
    }
    std::vector<Entity*> entities() const {
        std::vector<Entity*> all;
        for (Entity* e = scene->head; e; e = e->next) all.push_back(e);
        return all;
    }
    Entity* firstOfKind(unsigned short kind) const {
        for (Entity* e = scene->head; e; e = e->next)
            if (e->kind == kind) return e;
        return nullptr;
    }

    std::string folder;
    Game controller;
    scQuorlsRoom* scene = nullptr;
};

TEST_F(RoomLoading, AnEndRecordAloneGivesAnEmptyRoom) {
    writeRoom({});
    load(0);
    EXPECT_EQ(scene->head, nullptr);
    EXPECT_EQ(controller.player, nullptr);
    EXPECT_EQ(room, 2);
    EXPECT_EQ(__quorlsroom, scene);
    EXPECT_TRUE(SCENE_IS_GAME);

    _GLOBAL_x = 100;
    _GLOBAL_y = 50;
    load(4);
    ASSERT_NE(controller.player, nullptr);
    EXPECT_EQ(controller.player->x, -220.0f);
    EXPECT_EQ(controller.player->y, 50.0f);
}

// A room begins with no warp and no shake, whatever the one left had: a
// glitch warp's route can change rooms in the middle of a warp.
TEST_F(RoomLoading, ARoomBeginsWithNoWarpAndNoShake) {
    writeRoom({});
    _GLOBAL_WARPING = true;
    SHAKE_X = 3;
    SHAKE_Y = -2;
    load(0);
    EXPECT_FALSE(_GLOBAL_WARPING);
    EXPECT_EQ(SHAKE_X, 0);
    EXPECT_EQ(SHAKE_Y, 0);
}

TEST_F(RoomLoading, TheEndRecordStopsReadingEvenWithRecordsAfterIt) {
    Orvex::Buffer b;
    b.setmode(Orvex::Buffer::WRITE);
    b.writeuint16(4682), b.writeint16(1), b.writeint16(1);
    b.writeuint16(0xFFFF);
    b.writeuint16(4682), b.writeint16(2), b.writeint16(2);
    b.writeuint16(0xFFFF);
    ASSERT_TRUE(b.writetofile(folder + "/quorls/Resources/ROOMS/pizzaplace.quorlsroom"));
    load(0);
    EXPECT_EQ(scene->getTile(1, 1), 4682);
    EXPECT_EQ(scene->getTile(2, 2), 4660);
}

// A file without its end record stops at the end of its data: what it held
// is applied and nothing is read past it.
TEST_F(RoomLoading, AFileWithoutAnEndRecordStopsAtTheEndOfItsData) {
    writeRoom({{4682, 3, 4}, {94, 100, 200}}, false);
    testing::internal::CaptureStdout();
    load(0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(scene->getTile(3, 4), 4682);
    EXPECT_NE(firstOfKind(94), nullptr);
    EXPECT_EQ(out.find("DEBUG"), std::string::npos) << out;
    EXPECT_NE(out.find("room file ends without an end record"), std::string::npos);
}

// Cut inside a record: the whole records before it are applied, and the
// log says where the file ended.
TEST_F(RoomLoading, AFileCutInsideARecordStopsAtItsLastWholeRecord) {
    Orvex::Buffer b;
    b.setmode(Orvex::Buffer::WRITE);
    b.writeuint16(4682), b.writeint16(3), b.writeint16(4);
    b.writeuint16(4682), b.writeint16(5);  // its y is missing
    ASSERT_TRUE(b.writetofile(folder + "/quorls/Resources/ROOMS/pizzaplace.quorlsroom"));
    testing::internal::CaptureStdout();
    load(0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(scene->getTile(3, 4), 4682);
    EXPECT_NE(out.find("room file ends inside a record\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("room file ends without an end record"), std::string::npos) << out;
}

// A clock that moves on 600 ms at each reading.
std::chrono::steady_clock::time_point slowClockNow() {
    static std::chrono::steady_clock::time_point now;
    now += std::chrono::milliseconds(600);
    return now;
}

// Reading stops once it has taken more than a second. The clock is read as
// the reading starts and then before every 256th record (the first included):
// with a clock 600 ms on at each reading, the check before record 256 is the
// first past the second, so records 0 to 255 are placed and none after.
TEST_F(RoomLoading, AReadingPastItsSecondKeepsTheRecordsBeforeTheCheckThatFoundItLate) {
    std::vector<Record> records;
    for (int i = 0; i < 600; ++i) records.push_back({4682, short(i % 32), short(i / 32)});
    writeRoom(records);
    Orvex::setSteadyClock(&slowClockNow);
    load(0);
    Orvex::setSteadyClock(nullptr);
    std::string placed;
    for (int i : {0, 1, 2, 254, 255, 256, 257, 300, 511, 512, 599})
        placed += std::to_string(i) + (scene->getTile(i % 32, i / 32) == 4682 ? "+ " : "- ");
    EXPECT_EQ(placed, "0+ 1+ 2+ 254+ 255+ 256- 257- 300- 511- 512- 599- ");
}

TEST_F(RoomLoading, TilesOutsideTheGridAreIgnoredAndTheLastRecordForACellWins) {
    writeRoom({{4682, -33, 0},
               {4682, 0, 96},
               {4683, 63, 95},
               {4687, -32, -48},
               {4682, 5, 5},
               {4688, 5, 5},
               {4800, 6, 6},
               {4000, 7, 7},
               {0, 8, 8}});
    load(0);
    EXPECT_EQ(scene->getTile(-33, 0), 4660);
    EXPECT_EQ(scene->getTile(0, 96), 4660);
    EXPECT_EQ(scene->tiles[143][95], 4683);  // bottom-right cell of the grid
    EXPECT_EQ(scene->tiles[0][0], 4687);     // top-left
    EXPECT_EQ(scene->getTile(5, 5), 4688);
    EXPECT_EQ(scene->getTile(6, 6), 4800);  // stored though never drawn
    EXPECT_EQ(scene->getTile(7, 7), 4660);  // kinds 95 to 4659 are skipped
    int backupsOf55 = 0;
    for (const QLTILE& t : scene->changedTiles)
        if (t.x == 5 && t.y == 5) {
            ++backupsOf55;
            EXPECT_EQ(t.old, 4660);
        }
    EXPECT_EQ(backupsOf55, 1);
    EXPECT_EQ(scene->changedTiles.size(), 4u);
}

// The spawn marker's create event runs while the file loads: the player it
// makes joins before the object of the next record.
TEST_F(RoomLoading, ObjectsJoinAndRunTheirCreateEventBeforeTheNextRecord) {
    _GLOBAL_DARKWORLD = true;
    writeRoom({{50, 40, 60}, {94, 100, 200}, {35, 0, 0}, {FIRST_KIND_PAST_THE_OBJECTS, 0, 0}});
    load(0);
    std::vector<Entity*> all = entities();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->kind, KIND_NONE);  // the marker stays
    EXPECT_EQ(all[1]->kind, 94);
    EXPECT_EQ(all[1]->x, 45.0f);
    EXPECT_EQ(all[1]->y, 65.0f);
    EXPECT_EQ(controller.player, all[1]);
    EXPECT_EQ(all[2]->kind, 94);
    EXPECT_EQ(all[2]->x, 100.0f);
    EXPECT_EQ(all[2]->y, 200.0f);
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
    EXPECT_EQ(scene->instance_number(94), 2);
}

struct MarkerCase {
    unsigned short code;
    int entryPosition;
};

// Each spawn marker makes the player for its own entry position only; the
// others destroy themselves.
TEST_F(RoomLoading, SpawnMarkersServeTheirEntryPositions) {
    const MarkerCase cases[] = {{50, 0}, {51, 1}, {52, 9}, {53, 8}, {54, 7}};
    writeRoom({{50, 0, 0}, {51, 10, 0}, {52, 20, 0}, {53, 30, 0}, {54, 40, 0}});
    for (const MarkerCase& c : cases) {
        load(c.entryPosition);
        ASSERT_NE(controller.player, nullptr) << c.code;
        EXPECT_EQ(controller.player->x, (c.code - 50) * 10 + 5.0f) << c.code;
        EXPECT_EQ(scene->instance_number(94), 1);
        EXPECT_EQ(scene->destroyedEntities.size(), 0u);
        int flagged = 0;
        for (Entity* e : entities()) flagged += e->destroyed;
        EXPECT_EQ(flagged, 4) << c.code;
    }
}

struct Arrival {
    const char* what;
    int entry;
    bool left, up, down;
    int gx, gy;
    float playerX, playerY;
    unsigned short extraKind;  // 0: none
    float extraX, extraY;
    bool carried;  // travel and player-aboard set
    bool hooked;   // jump and reel set
};

TEST_F(RoomLoading, PlayerPlacementByEntryPositionAndEdge) {
    const Arrival cases[] = {
        // clang-format off
        {"walked off the right edge", 4, false, false, false, 330, 200, 10, 200, 0, 0, 0, false, false},
        {"walked off the left edge", 4, true, false, false, -5, 200, 315, 200, 0, 0, 0, false, false},
        {"walk down", 4, false, false, true, 77, 485, 77, 5, 0, 0, 0, false, false},
        {"walk up", 4, false, true, false, 77, -1, 77, 479, 0, 0, 0, false, false},
        {"magic, left edge", 5, true, false, false, 0, 237, 315, 237, 39, 310, 230, false, false},
        {"magic, right edge", 5, false, false, false, 0, 237, 5, 237, 39, 0, 230, false, false},
        {"magic, negative y", 5, false, false, false, 0, -5, 5, -5, 39, 0, 10, false, false},
        {"magic, down", 5, false, false, true, 123, 0, 123, 5, 0, 0, 0, false, false},
        {"magic, up", 5, false, true, false, 123, 0, 123, 480, 39, 120, 480, false, false},
        {"boat, left", 6, true, false, false, 0, 237, -1, -1, 0, 0, 0, false, false},
        {"boat, right", 6, false, false, false, 0, 237, 0, 238, 43, -5, 230, true, false},
        {"hook, up", 6, false, true, false, 42, 0, 42, 480, 34, 42, 470, false, true},
        {"boat, down", 6, false, false, true, 42, 0, 42, 6, 43, 37, 2, true, false},
        {"spawn marker entry", 0, false, false, false, 42, 42, -1, -1, 0, 0, 0, false, false},
        // clang-format on
    };
    writeRoom({});
    for (const Arrival& c : cases) {
        _GLOBAL_LEFT = c.left;
        _GLOBAL_UP = c.up;
        _GLOBAL_DOWN = c.down;
        _GLOBAL_x = c.gx;
        _GLOBAL_y = c.gy;
        load(c.entry);
        auto* player = static_cast<obj_player*>(firstOfKind(94));
        if (c.playerX == -1 && c.playerY == -1) {
            EXPECT_EQ(player, nullptr) << c.what;
            EXPECT_EQ(scene->head, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(player, nullptr) << c.what;
        EXPECT_EQ(controller.player, player) << c.what;
        EXPECT_EQ(player->x, c.playerX) << c.what;
        EXPECT_EQ(player->y, c.playerY) << c.what;
        EXPECT_EQ(player->travel, c.carried) << c.what;
        EXPECT_EQ(player->jump && player->reel, c.hooked) << c.what;
        const size_t expectedCount = c.extraKind ? 2 : 1;
        EXPECT_EQ(entities().size(), expectedCount) << c.what;
        if (!c.extraKind) continue;
        Entity* extra = firstOfKind(c.extraKind);
        ASSERT_NE(extra, nullptr) << c.what;
        EXPECT_EQ(extra->x, c.extraX) << c.what;
        EXPECT_EQ(extra->y, c.extraY) << c.what;
        if (c.extraKind == 43) {
            EXPECT_EQ(static_cast<obj_ferry*>(extra)->occupied, 1) << c.what;
        }
    }
}

// A boat arrival has no left-edge form: a room rebuilt at 6 after its player
// wrapped through a left edge places the player at the entry-0 marker, so a
// death or the kill key there still leaves someone to play.
TEST_F(RoomLoading, ABoatArrivalAcrossTheLeftEdgeStartsAtTheEntryZeroMarker) {
    writeRoom({{51, 200, 100}, {50, 40, 439}});
    _GLOBAL_LEFT = true;
    _GLOBAL_x = 0;
    _GLOBAL_y = 237;
    testing::internal::CaptureStdout();
    load(6);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("no boat arrives from the right"), std::string::npos) << out;
    auto* player = static_cast<obj_player*>(firstOfKind(94));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(controller.player, player);
    EXPECT_EQ(player->x, 45.0f);
    EXPECT_EQ(player->y, 444.0f);
    EXPECT_EQ(player->travel, 0);
    EXPECT_EQ(firstOfKind(43), nullptr);
}

// A warp's end can throw the player across an edge at any height: into the
// ceiling of the room below, or past a side into a wall or with its feet in
// the floor. There it could neither walk nor fall, and a death or the kill
// key would rebuild it in the same place: such an arrival starts at the
// entry-0 marker, on foot.
TEST_F(RoomLoading, AnArrivalInsideSolidGroundStartsAtTheEntryZeroMarker) {
    constexpr unsigned short SOLID = 4661;
    std::vector<Record> room = {{50, 40, 439}};
    for (short column = 0; column < 32; ++column) {
        if (column != 20) room.push_back({SOLID, column, 0});  // a ceiling with one opening
        room.push_back({SOLID, column, 45});                   // the floor
    }
    room.push_back({SOLID, 0, 20});  // a wall at the left edge
    room.push_back({SOLID, 1, 20});
    writeRoom(room);
    struct Case {
        const char* what;
        int entry;
        bool down;
        int gx, gy;
        bool buried;
    } cases[] = {
        {"from above, walking into the ceiling", 4, true, 90, 485, true},
        {"from above, walking through the opening", 4, true, 205, 485, false},
        {"from above, by magic block into the ceiling", 5, true, 90, 0, true},
        {"from above, by boat into the ceiling", 6, true, 90, 0, true},
        {"from above, by boat through the opening", 6, true, 205, 0, false},
        {"off the right edge into the wall", 4, false, 333, 205, true},
        {"off the right edge beside the wall", 4, false, 333, 225, false},
        {"off the right edge onto the floor", 4, false, 333, 445, false},
        {"off the right edge with the feet in the floor", 4, false, 333, 446, true},
        {"by magic block into the wall, which it lifts out", 5, false, 333, 205, false},
    };
    for (const Case& c : cases) {
        _GLOBAL_DOWN = c.down;
        _GLOBAL_x = c.gx;
        _GLOBAL_y = c.gy;
        load(c.entry);
        auto* player = static_cast<obj_player*>(firstOfKind(94));
        ASSERT_NE(player, nullptr) << c.what;
        EXPECT_EQ(player->x == 45.0f && player->y == 444.0f, c.buried)
            << c.what << ": at " << player->x << "," << player->y;
        if (!c.buried) continue;
        EXPECT_EQ(player->travel, 0) << c.what;
        EXPECT_EQ(player->createY, 444) << c.what << ": the history measures walks from the marker";
        Entity* boat = firstOfKind(43);
        EXPECT_TRUE(!boat || boat->destroyed) << c.what << ": the boat it came with";
    }
}

// Only an arrival across an edge is moved out of solid ground. A spawn marker's
// player starts at its marker even inside a wall, and even when the last edge
// the player crossed was the bottom one (that stays noted past a door).
TEST_F(RoomLoading, AMarkerArrivalIsNotMovedOutOfSolidGround) {
    constexpr unsigned short SOLID = 4661;
    const struct {
        unsigned short marker;
        int entry;
        short x;
    } cases[] = {{51, 1, 100}, {52, 9, 150}, {53, 8, 200}, {54, 7, 250}};
    std::vector<Record> room = {{50, 40, 439}};
    for (const auto& c : cases) {
        room.push_back({c.marker, c.x, 100});
        room.push_back({SOLID, short(c.x / 10), 10});  // around the marker's player
    }
    writeRoom(room);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        _GLOBAL_DOWN = true;
        load(c.entry);
        auto* player = static_cast<obj_player*>(firstOfKind(94));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->x, c.x + 5.0f);
        EXPECT_EQ(player->y, 105.0f);
    }
}

TEST_F(RoomLoading, APastSelfRequestIsServedOnce) {
    writeRoom({});
    _GLOBAL_PASTSELF = true;
    _GLOBAL_pastX = 12;
    _GLOBAL_pastY = 34;
    load(0);
    Entity* past = firstOfKind(92);
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->x, 12.0f);
    EXPECT_EQ(past->y, 34.0f);
    EXPECT_FALSE(_GLOBAL_PASTSELF);
    load(0);
    EXPECT_EQ(firstOfKind(92), nullptr);
}

TEST_F(RoomLoading, TheWaterfallFlagFollowsTheSwitch) {
    writeRoom({{4678, 1, 1}});
    _GLOBAL_waterfalls = true;
    load(0);
    EXPECT_EQ(scene->waterfall, 1);
    _GLOBAL_waterfalls = false;
    load(0);
    EXPECT_EQ(scene->waterfall, 0);
}

TEST_F(RoomLoading, ErasingAGraveDestroysTheNearestGhostAndEndsGhostState) {
    writeRoom({{4689, 2, 2}, {40, 0, 0}, {40, 50, 50}, {40, 100, 100}, {94, 0, 0}});
    load(0);
    auto* player = static_cast<obj_player*>(firstOfKind(94));
    player->ghost = 1;
    scene->setTile(2, 2, 4660);
    // Ghosts at (0, 0) and (50, 50) lie equally near (25, 25): the first wins.
    int destroyed = 0;
    Entity* first = firstOfKind(40);
    for (Entity* e : entities()) destroyed += e->kind == 40 && e->destroyed;
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(player->ghost, 0);
    EXPECT_EQ(scene->getTile(2, 2), 4660);
}

// A cell is backed up once, with its line, until the list is emptied; then
// afresh. The backups keep their order, which the revert follows and prints.
TEST_F(RoomLoading, EachCellIsBackedUpOnceUntilTheListIsEmptied) {
    writeRoom({{4682, 1, 1}, {4683, 2, 2}});
    load(0);
    scene->changedTiles.clear();  // as the dimension door does
    testing::internal::CaptureStdout();
    scene->setTile(2, 2, 4687);
    scene->setTile(-32, 95, 4688);
    scene->setTile(2, 2, 4660);
    scene->setTile(1, 1, 4689);
    scene->revertChangedTiles();
    scene->setTile(1, 1, 4687);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "backing up a tile at 2, 2\n"
              "backing up a tile at -32, 95\n"
              "backing up a tile at 1, 1\n"
              "reverting tiles!\n"
              "\trevert at: 2, 2\n"
              "\trevert at: -32, 95\n"
              "\trevert at: 1, 1\n"
              "backing up a tile at 1, 1\n");
    EXPECT_EQ(scene->getTile(2, 2), 4683);
    EXPECT_EQ(scene->getTile(-32, 95), 4660);
    ASSERT_EQ(scene->changedTiles.size(), 1u);
    EXPECT_EQ(scene->changedTiles[0].old, 4682);
}

TEST_F(RoomLoading, RevertUndoesOnlyTheChangesSinceTheListWasEmptied) {
    writeRoom({{4682, 1, 1}, {4683, 2, 2}});
    load(0);
    scene->changedTiles.clear();  // as the dimension door does
    scene->setTile(1, 1, 4660);
    scene->setTile(3, 3, 4687);
    scene->setTile(3, 3, 4688);
    ASSERT_EQ(scene->changedTiles.size(), 2u);
    scene->revertChangedTiles();
    EXPECT_EQ(scene->getTile(1, 1), 4682);
    EXPECT_EQ(scene->getTile(2, 2), 4683);
    EXPECT_EQ(scene->getTile(3, 3), 4660);
    EXPECT_TRUE(scene->changedTiles.empty());

    load(0);  // without emptying, the revert wipes the file's own tiles
    scene->revertChangedTiles();
    EXPECT_EQ(scene->getTile(1, 1), 4660);
    EXPECT_EQ(scene->getTile(2, 2), 4660);
}

TEST_F(RoomLoading, AMissingRoomFileGivesAnEmptyRoom) {
    testing::internal::CaptureStdout();
    load(0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("UNABLE TO OPEN ROOM \"pizzaplace\""), std::string::npos);
    EXPECT_EQ(scene->head, nullptr);
    EXPECT_EQ(BufferFromRoom("undefined"), nullptr);
}

// The factory's kinds as room files name them: what each constructs.
struct Built {
    unsigned short code;
    unsigned short kind;
    int depth;
    bool visible;
    float imageSpeed;
};

TEST(ObjectFactory, EveryKindBuildsItsClassWithItsKindDepthAndVisibility) {
    // Everything not listed here: kind = code, depth 0, visible, speed 0.
    const Built exceptions[] = {
        // clang-format off
        {2, 2, 1, true, 0},      {4, 4, -10, false, 0},  {5, 5, -2, true, 0},
        {6, 6, -2, true, 0},     {7, 7, -10, true, 0},   {8, 8, -3, true, 0},
        {9, 9, -10, true, 0},    {12, 12, -5, true, 0},  {16, 16, 0, true, 1},
        {24, 24, 0, false, 0},   {25, 25, -10, true, 0}, {26, 26, -10, true, 0}, {27, 27, -9, true, 0},
        {28, 28, -9, true, 0},   {31, 31, -3, true, 0},  {36, 36, 0, true, 1},
        {41, KIND_NONE, 0, true, 0}, {42, KIND_NONE, 0, true, 0}, {44, KIND_NONE, 0, true, 0},
        {50, KIND_NONE, 0, true, 0}, {51, KIND_NONE, 0, true, 0}, {52, KIND_NONE, 0, true, 0},
        {53, KIND_NONE, 0, true, 0}, {54, KIND_NONE, 0, true, 0},
        {56, 56, -10, true, 0},  {57, 57, -10, true, 0}, {62, 62, -1, true, 0},
        {63, 63, 0, false, 0},   {64, 64, 0, false, 0},  {67, 67, 1, true, 0},
        {68, 68, 1, true, 0},    {75, 75, -10, true, 0}, {76, 76, -10, true, 0},
        {77, 77, -10, true, 0},  {78, 78, -10, true, 0}, {79, 79, -10, true, 0},
        {80, 80, -10, true, 0},  {81, 81, -10, true, 0}, {86, 86, -10, true, 0},
        {88, 88, -10, true, 0},  {89, 89, -10, true, 0}, {92, 92, -10, true, 0},
        {93, 93, -10, true, 0},
        // clang-format on
    };
    testing::internal::CaptureStdout();
    for (unsigned short code = 1; code < FIRST_KIND_PAST_THE_OBJECTS; ++code) {
        Entity* e = createObjectOfKind(code, nullptr);
        if (code == 35) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr) << code;
        Built expected{code, code, 0, true, 0};
        for (const Built& b : exceptions)
            if (b.code == code) expected = b;
        EXPECT_EQ(e->kind, expected.kind) << code;
        EXPECT_EQ(e->depth, expected.depth) << code;
        EXPECT_EQ(e->visible != 0, expected.visible) << code;
        EXPECT_EQ(e->image_speed, expected.imageSpeed) << code;
        EXPECT_EQ(e->sprite, nullptr) << code;
        delete e;
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("PIZZA END!"), std::string::npos);
    EXPECT_NE(out.find("HELLO I AM VANTUATLAS"), std::string::npos);
    EXPECT_EQ(createObjectOfKind(0, nullptr), nullptr);
    EXPECT_EQ(createObjectOfKind(FIRST_KIND_PAST_THE_OBJECTS, nullptr), nullptr);
    EXPECT_EQ(createObjectOfKind(4660, nullptr), nullptr);
}

// Nothing builds this terminal; its create event freezes Game.
TEST(ObjectFactory, TheUnbuiltTerminalFreezesGameWhenCreated) {
    roomtest::RoomFixture f;
    instance_create(0, 0, new obj_terminal_VORN(f.scene));
    EXPECT_EQ(game->frozen, 1);
}

}  // namespace
