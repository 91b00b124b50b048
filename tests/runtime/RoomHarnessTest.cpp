// The room scene inside the real program (the world entered from the desktop
// as the launcher does), stepped frame by frame in a temporary game folder:
// the sprite and box each kind starts with, event order by depth, destroy during a pass, the
// pause's deactivation and the resume (with a console destroyed in the same frame), the Backspace
// console (refused while a console or the dead terminal is in the room), the
// room's end freeing linked and deactivated entities, and the entry-position
// placement after a room change.
// The tests share one program (it exists once per process) and run in order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AllSprites.h"
#include "Game.h"
#include "GameGlobals.h"
#include "ObjectFactory.h"
#include "Orvex-Sprite.h"
#include "QUORLSSSprogram.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "obj_player.h"
#include "room_test_support.h"

using roomtest::EventLog;
using roomtest::Recorder;

namespace {

constexpr unsigned short TEST_KIND = 1000;

class RoomInProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
        ostest::enterWorldFromDesktop(*h);  // past the loading scene and the desktop
        ASSERT_TRUE(tickUntilRoom(2, 1)) << "the start room never began";
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override { ASSERT_NE(__quorlsroom, nullptr) << "no room is running"; }

    // Ticks until `index` is the current room; false after `limit` ticks.
    static bool tickUntilRoom(int index, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (__quorlsroom && room == index && __quorlsroom->getID() == (unsigned)index)
                return true;
            h->tick();
        }
        return __quorlsroom && room == index;
    }
    static int countOfKind(unsigned short kind) {
        int n = 0;
        for (Entity* e = __quorlsroom->head; e; e = e->next) n += e->kind == kind;
        return n;
    }
    static Entity* firstOfKind(unsigned short kind) {
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == kind) return e;
        return nullptr;
    }
    // As firstOfKind, also among the entities destroyed in the last update
    // (unlinked, freed at the next one).
    static Entity* firstOfKindLinkedOrDestroyed(unsigned short kind) {
        if (Entity* e = firstOfKind(kind)) return e;
        for (Entity* e : __quorlsroom->destroyedEntities)
            if (e->kind == kind) return e;
        return nullptr;
    }
    Recorder* add(const std::string& name, int depth, unsigned short kind = TEST_KIND) {
        return static_cast<Recorder*>(
            instance_create(0, 0, new Recorder(__quorlsroom, name, depth, &log, kind)));
    }
    // Takes every test entity out of the room and lets the room free them
    // (one update unlinks them, the next frees them), so none outlives the
    // test's log.
    void removeTestEntities() {
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == TEST_KIND) e->instance_destroy();
        h->tick(2);
    }
    // Asks Game for another room and ticks until it has begun. From that
    // room itself, the trip goes by the other start room first, so that the
    // room begins anew whichever case ran before.
    static bool travel(int index, int entry) {
        if (room == index && !travel(index == 2 ? 3 : 2, 0)) return false;
        game->nextRoom = index;
        game->entryPosition = entry;
        return tickUntilRoom(index, 6);
    }

    // The last frame's 10 x 10 pixels of a screen cell.
    static std::vector<uint32_t> cellPixels(int column, int row) {
        std::vector<uint32_t> pixels;
        for (int y = row * 10; y < row * 10 + 10; ++y)
            for (int x = column * 10; x < column * 10 + 10; ++x) pixels.push_back(h->pixel(x, y));
        return pixels;
    }
    // Holds a key down for one tick; it is released during the next tick.
    static void press(int key) {
        h->pressKey(key);
        h->tick();
        h->releaseKey(key);
    }

    static harness::Harness* h;
    EventLog log;
};

harness::Harness* RoomInProgram::h = nullptr;

TEST_F(RoomInProgram, TheStartRoomHasItsPlayer) {
    EXPECT_EQ(countOfKind(94), 1);
    EXPECT_EQ(game->player, firstOfKind(94));
}

// With the sprites loaded: what the registry's rows give an object at its
// construction. The sprite is read then (the pizza sign follows the galaxy);
// the box is a sprite's box, a fixed one, or none; a door is drawn with
// spr_opendoor but has no sprite of its own.
TEST_F(RoomInProgram, EachKindStartsWithTheSpriteAndTheBoxOfItsRow) {
    struct Start {
        unsigned short code;
        Orvex::Sprite* const* sprite;  // null: none
        Orvex::Sprite* const* boxOf;   // null: the fixed box
        Orvex::Hitbox box;
    };
    const Start starts[] = {
        {1, &spr_bomb, &spr_bomb, {}},
        {16, &spr_PIZZAAAA, &spr_PIZZAAAA, {}},
        {65, nullptr, &spr_opendoor, {}},
        {8, nullptr, &spr_rock, {}},
        {2, nullptr, nullptr, Orvex::Hitbox(0, 0, 1, 1)},
        {9, nullptr, nullptr, Orvex::Hitbox(0, 0, 10, 10)},
        {92, &spr_deathscientist, nullptr, {}},
        {56, nullptr, nullptr, {}},
        {50, nullptr, nullptr, {}},
    };
    testing::internal::CaptureStdout();
    for (const Start& s : starts) {
        std::unique_ptr<Entity> e(createObjectOfKind(s.code, __quorlsroom));
        ASSERT_NE(e, nullptr) << s.code;
        EXPECT_EQ(e->sprite, s.sprite ? *s.sprite : nullptr) << s.code;
        const Orvex::Hitbox want = s.boxOf ? (*s.boxOf)->getHitbox() : s.box;
        EXPECT_EQ(
            (std::vector<int>{e->hitbox.left, e->hitbox.top, e->hitbox.width, e->hitbox.height}),
            (std::vector<int>{want.left, want.top, want.width, want.height}))
            << s.code;
    }
    // A sign built while another sprite is current takes that one.
    Orvex::Sprite* const sign = spr_PIZZAAAA;
    spr_PIZZAAAA = spr_bomb;
    std::unique_ptr<Entity> other(createObjectOfKind(16, __quorlsroom));
    spr_PIZZAAAA = sign;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(other->sprite, spr_bomb);
    EXPECT_EQ(other->hitbox.width, spr_bomb->getHitbox().width);
}

TEST_F(RoomInProgram, EventsRunByDepthInEveryPass) {
    add("0a", 0);
    add("-10", -10);
    add("0b", 0);
    add("5", 5);
    log.lines.clear();
    h->tick();
    EXPECT_EQ(log.joined(),
              "5.begin 0a.begin 0b.begin -10.begin 5.step 0a.step 0b.step -10.step "
              "5.end 0a.end 0b.end -10.end 5.draw 0a.draw 0b.draw -10.draw");
    removeTestEntities();
}

TEST_F(RoomInProgram, AnEntityDestroyedInItsStepIsFreedAtTheNextUpdate) {
    Recorder* a = add("a", 0);
    add("b", -1);
    a->onStep = [a] { a->instance_destroy(); };
    log.lines.clear();
    h->tick();
    EXPECT_EQ(log.joined(), "a.begin b.begin a.step a.destroy b.step b.end b.draw");
    EXPECT_EQ(log.destructions, 0);
    h->tick();
    EXPECT_EQ(log.destructions, 1);
    removeTestEntities();
}

TEST_F(RoomInProgram, BackspaceAddsOneConsoleAtTheTopLeft) {
    ASSERT_EQ(countOfKind(56), 0);
    add("bystander", 0);
    press(KEY_BACKSPACE);
    ASSERT_EQ(countOfKind(56), 1);
    Entity* console = firstOfKind(56);
    EXPECT_EQ(console->x, 0.0f);
    EXPECT_EQ(console->y, 0.0f);
    press(KEY_BACKSPACE);
    EXPECT_EQ(countOfKind(56), 1);
    // While a console is in the room only consoles are drawn.
    EXPECT_EQ(log.joined().find("bystander.draw"), std::string::npos) << log.joined();
    console->instance_destroy();
    h->tick();
    EXPECT_EQ(countOfKind(56), 0);
    EXPECT_NE(log.joined().find("bystander.draw"), std::string::npos);
    removeTestEntities();
}

// The dead terminal of the ending takes typed lines, Backspace included:
// no console opens on top of it.
TEST_F(RoomInProgram, BackspaceOpensNoConsoleWhileTheDeadTerminalIsInTheRoom) {
    ASSERT_EQ(countOfKind(56), 0);
    Recorder* deadTerminal = add("dead terminal", -10, 57);
    press(KEY_BACKSPACE);
    EXPECT_EQ(countOfKind(56), 0);
    deadTerminal->instance_destroy();
    h->tick(2);  // unlinked, then freed
    ASSERT_EQ(countOfKind(57), 0);
    press(KEY_BACKSPACE);
    EXPECT_EQ(countOfKind(56), 1) << "without it Backspace opens the console";
    if (Entity* console = firstOfKind(56)) console->instance_destroy();
    h->tick();
    EXPECT_EQ(countOfKind(56), 0);
}

// Mouse editing: right held erases the pointed cell, left with Space held
// puts a lump there, middle adds a player at the cell's centre, and a right
// press destroys what the pointer hits.
TEST_F(RoomInProgram, MouseEditing) {
    __quorlsroom->setTile(20, 20, 4682);
    h->moveMouse(205, 207);
    h->pressMouse(1);
    h->tick();
    h->releaseMouse(1);
    h->tick();
    EXPECT_EQ(__quorlsroom->getTile(20, 20), 4660);

    h->pressKey(32);
    h->moveMouse(215, 207);
    h->pressMouse(0);
    h->tick();
    h->releaseMouse(0);
    h->releaseKey(32);
    h->tick();
    EXPECT_EQ(__quorlsroom->getTile(21, 20), 4688);
    __quorlsroom->setTile(21, 20, 4660);

    const int players = countOfKind(94);
    h->moveMouse(123, 47);
    h->pressMouse(2);
    h->tick();
    h->releaseMouse(2);
    h->tick();
    ASSERT_EQ(countOfKind(94), players + 1);
    Entity* added = nullptr;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == 94 && e != game->player) added = e;
    ASSERT_NE(added, nullptr);
    // Where it was made: the player acts from its first step on (it falls).
    EXPECT_EQ(static_cast<obj_player*>(added)->createX, 125);
    EXPECT_EQ(static_cast<obj_player*>(added)->createY, 45);
    added->instance_destroy();

    Recorder* target = add("target", 0);
    target->x = 250;
    target->y = 300;
    target->hitbox = Orvex::Hitbox(0, 0, 10, 10);
    h->markOutput();
    h->moveMouse(255, 305);
    h->pressMouse(1);
    h->tick();
    h->releaseMouse(1);
    h->tick();
    EXPECT_EQ(log.destructions, 1);  // destroyed, unlinked, then freed
    // The pointer's 1 x 1 box, then each entity's box placed where it stands.
    const std::string out = h->outputSinceMark();
    EXPECT_NE(out.find("MOUSE!255 305 1 1 0 0\nENTITIES!"), std::string::npos) << out;
    EXPECT_NE(out.find("250 300 10 10 0 0\nHIT!"), std::string::npos) << out;
    EXPECT_NE(log.joined().find("target.destroy"), std::string::npos);
    removeTestEntities();
}

// Paused, the room updates but draws nothing; while warping it draws only
// the player (whatever its visibility) and no tiles.
TEST_F(RoomInProgram, PauseAndWarpLimitWhatIsDrawn) {
    add("visible", 0);
    Recorder* player = add("player", 0, 94);
    player->visible = 0;
    log.lines.clear();
    _GLOBAL_pause = true;
    h->tick();
    _GLOBAL_pause = false;
    EXPECT_EQ(log.joined(),
              "visible.begin player.begin visible.step player.step "
              "visible.end player.end");

    __quorlsroom->setTile(16, 30, 4682);
    __quorlsroom->warpGrid[30 * 32 + 17] = 16 | 1;
    _GLOBAL_WARPING = true;
    log.lines.clear();
    h->tick();
    const std::vector<uint32_t> warped = cellPixels(16, 30);
    _GLOBAL_WARPING = false;
    __quorlsroom->warpGrid[30 * 32 + 17] = 0;
    EXPECT_NE(log.joined().find("player.draw"), std::string::npos);
    EXPECT_EQ(log.joined().find("visible.draw"), std::string::npos);
    h->tick();
    EXPECT_NE(cellPixels(16, 30), warped);  // the rock shows again
    __quorlsroom->setTile(16, 30, 4660);
    player->kind = TEST_KIND;
    removeTestEntities();
}

// The room draws its tiles: a rock put on an empty cell changes its pixels.
TEST_F(RoomInProgram, TilesAreDrawn) {
    __quorlsroom->setTile(16, 30, 4660);
    h->tick();
    const std::vector<uint32_t> empty = cellPixels(16, 30);
    __quorlsroom->setTile(16, 30, 4682);
    h->tick();
    EXPECT_NE(cellPixels(16, 30), empty);
    __quorlsroom->setTile(16, 30, 4660);
}

// Esc pauses in the frame in which an entity destroys the console: the
// pause deactivates the destroyed console, whose count must stay at 0, so
// that after resuming Backspace opens a console again.
TEST_F(RoomInProgram, PauseDeactivatesAndResumeActivatesWithoutMiscounting) {
    press(KEY_BACKSPACE);
    Entity* console = firstOfKind(56);
    ASSERT_NE(console, nullptr);
    Recorder* killer = add("killer", -20);
    killer->onEndStep = [console, killer] {
        console->instance_destroy();
        killer->onEndStep = nullptr;
    };
    add("sleeper", 0);
    press(KEY_ESC);
    ASSERT_TRUE(_GLOBAL_pause);
    EXPECT_EQ(__quorlsroom->head, nullptr);
    EXPECT_EQ(__quorlsroom->instance_number(56), 0);
    EXPECT_FALSE(__quorlsroom->instance_exists(56));

    log.lines.clear();
    h->tick(2);
    EXPECT_TRUE(log.lines.empty()) << log.joined();  // deactivated: no events

    h->markOutput();
    press(KEY_A);
    EXPECT_FALSE(_GLOBAL_pause);
    EXPECT_NE(h->outputSinceMark().find("ACTIVATE ALL"), std::string::npos);
    EXPECT_EQ(__quorlsroom->instance_number(56), 0);
    h->tick();
    EXPECT_EQ(countOfKind(56), 0);  // the destroyed console left on the next pass
    EXPECT_EQ(__quorlsroom->instance_number(56), 0);
    EXPECT_EQ(countOfKind(94), 1);
    EXPECT_NE(log.joined().find("sleeper.step"), std::string::npos);

    press(KEY_BACKSPACE);
    EXPECT_EQ(countOfKind(56), 1);
    firstOfKind(56)->instance_destroy();
    removeTestEntities();
}

TEST_F(RoomInProgram, TheRoomsEndFreesLinkedDestroyedAndDeactivatedEntities) {
    if (room != 2) {
        ASSERT_TRUE(travel(2, 0));  // the trip below leaves from the start room
    }
    add("linked", 0);
    add("asleep", 0, TEST_KIND + 1);
    __quorlsroom->instance_deactivate_object(TEST_KIND + 1);
    Recorder* gone = add("gone", 0);
    ASSERT_NE(game->player, nullptr);
    const auto* oldPlayer = static_cast<obj_player*>(game->player);
    const int oldX = oldPlayer->createX, oldY = oldPlayer->createY;
    gone->onEndStep = [gone] { gone->instance_destroy(); };
    ASSERT_TRUE(travel(3, 9));
    EXPECT_EQ(log.destructions, 3);
    // Game's player is the new room's own. The new player may take the freed
    // one's memory, so the two are told apart by where each was made, not by
    // their addresses.
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(game->player, firstOfKind(94));
    const auto* newPlayer = static_cast<obj_player*>(game->player);
    EXPECT_TRUE(newPlayer->createX != oldX || newPlayer->createY != oldY)
        << "made at " << oldX << ", " << oldY << " like the old one";
}

// Room 3's marker for entry position 9 makes the player beside itself.
TEST_F(RoomInProgram, EntryPositionNineUsesItsSpawnMarker) {
    ASSERT_TRUE(travel(3, 9));
    ASSERT_NE(game->player, nullptr);
    EXPECT_EQ(countOfKind(94), 1);
    EXPECT_EQ(game->player, firstOfKind(94));
}

struct Placement {
    const char* what;
    int room;
    int entry;
    bool left, up;
    int gx, gy;
    float px, py;
    unsigned short extraKind;
    float ex, ey;
};

TEST_F(RoomInProgram, ArrivalsAcrossAnEdgePlaceThePlayer) {
    const Placement cases[] = {
        {"magic block from the right edge", 2, 5, true, false, 0, 237, 315, 237, 39, 310, 230},
        {"hook over the top edge", 3, 6, false, true, 42, 0, 42, 480, 34, 42, 470},
        // Its spot in room 2 lies in the floor, where the player could
        // neither walk nor fall: it starts at the entry-0 marker instead.
        {"walking over the top edge into the floor", 2, 4, false, true, 150, -1, 155, 444, 0, 0, 0},
        // Room 3's shaft at column 29 leaves the spot free.
        {"walking over the top edge into a shaft", 3, 4, false, true, 295, -1, 295, 479, 0, 0, 0},
    };
    for (const Placement& c : cases) {
        _GLOBAL_LEFT = c.left;
        _GLOBAL_UP = c.up;
        _GLOBAL_DOWN = false;
        _GLOBAL_x = c.gx;
        _GLOBAL_y = c.gy;
        ASSERT_TRUE(travel(c.room, c.entry)) << c.what;
        // The room's objects act in the frame the room begins: the player
        // is checked where it was made (it may fall in its first step), and
        // the instant shot, touched by the arriving player below it, is
        // destroyed in its first step where it was made.
        Entity* player = game->player;
        ASSERT_NE(player, nullptr) << c.what;
        ASSERT_EQ(player->kind, 94) << c.what;
        EXPECT_EQ(static_cast<obj_player*>(player)->createX, c.px) << c.what;
        EXPECT_EQ(static_cast<obj_player*>(player)->createY, c.py) << c.what;
        if (c.extraKind) {
            Entity* extra = firstOfKindLinkedOrDestroyed(c.extraKind);
            ASSERT_NE(extra, nullptr) << c.what;
            EXPECT_EQ(extra->x, c.ex) << c.what;
            EXPECT_EQ(extra->y, c.ey) << c.what;
        }
    }
    _GLOBAL_UP = false;
    _GLOBAL_LEFT = false;
    // The walker in the shaft falls on out of room 3: the cases after this
    // one start in the start room, at its marker.
    for (int tries = 0; tries < 3 && room != 2; ++tries) travel(2, 0);
    ASSERT_EQ(room, 2);
}

}  // namespace
