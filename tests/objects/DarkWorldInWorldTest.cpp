// The dimension door, the dark world, the pizza prize with its blackout and
// the upload inside the real program, frame by frame with scripted keys. One
// program per process: the tests share one harness and run in order, each
// entering the room it needs as the launcher's INIT does.
#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <string>

#include "DarkWorld.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "PizzaMap.h"
#include "PizzaSlots.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "RoomNavigation.h"
#include "SavedState.h"
#include "SoundIdsArpeggio.h"
#include "TileKinds.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/ProgressFile.h"
#include "obj_PIZZAA.h"
#include "obj_VANTUatlas.h"
#include "obj_dimensiondoor.h"
#include "obj_magic.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"
#include "world/InWorld.h"

namespace {

using inworld::KIND_PROBE;
// Room 40: slot 20's prize stands on the floor at (80, 440), a walk right of
// where the player lands from its first spawn marker (45, 445).
constexpr int PRIZE_ROOM = 40;
constexpr int PRIZE_SLOT = 20;

using inworld::Probe;

using Counts = std::map<unsigned short, int>;

// Pixels of the last frame in [x0, x1) x [y0, y1) that are not black.
int litPixels(harness::Harness& h, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) lit += (h.pixel(x, y) & 0xFFFFFFu) != 0;
    return lit;
}

// Lit pixels of the rectangle but for those of the upload's flying bits,
// which are drawn over the blackout wherever their random flight takes them.
int litPixelsApartFromBits(harness::Harness& h, int x0, int y0, int x1, int y1) {
    auto nearABit = [](int x, int y) {
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_UPLOADINGBIT && e->visible && std::fabs(e->x - x) <= 4 &&
                std::fabs(e->y - y) <= 4)
                return true;
        return false;
    };
    int lit = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) lit += (h.pixel(x, y) & 0xFFFFFFu) != 0 && !nearABit(x, y);
    return lit;
}

size_t occurrences(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

class DarkWorldInWorld : public inworld::GameSuite {
protected:
    void SetUp() override {
        inworld::clearWorldState();
        _GLOBAL_DARKWORLD = false;
        for (int n = 1; n <= PIZZA_SLOTS_COUNT; ++n) *PROGRESS_SLOTS[4 + n] = 0;
    }

    static void enterRoom(int target, int entry) {
        if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
        _GLOBAL_COMPUTING = false;
        inworld::changeRoom(*h, target, entry);
    }
    // The prize room with its player landed on the floor at (45, 445).
    static obj_player* inPrizeRoom() {
        enterRoom(PRIZE_ROOM, 0);
        h->tick(10);
        auto* p = static_cast<obj_player*>(game->player);
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_EQ(p->y, 445.0f);
        }
        return p;
    }
    static Counts counts() {
        Counts c;
        for (unsigned short k = 1; k <= KIND_LAST_OBJECT; ++k)
            c[k] = __quorlsroom->instance_number(k);
        c[KIND_NONE] = __quorlsroom->instance_number(KIND_NONE);
        return c;
    }
    // One frame, with ACTION going down in it when `action` is set.
    static void frame(bool action) {
        if (action) h->pressKey(KEY_A);
        h->tick();
        if (action) h->releaseKey(KEY_A);
    }
    // A door made where the player stands, stepped through its unlock with
    // ACTION on every other step (odd or even steps); ACTION on the step
    // after the unlock enters the dark world.
    static obj_dimensiondoor* unlockAndEnter(bool oddSteps) {
        auto* door = static_cast<obj_dimensiondoor*>(
            instance_create(40, 440, new obj_dimensiondoor(__quorlsroom)));
        EXPECT_EQ(door->actionGrace, 30);
        for (int step = 1; step <= 29; ++step) {
            frame(step % 2 == (oddSteps ? 1 : 0));
            EXPECT_FALSE(_GLOBAL_DARKWORLD) << "ACTION in the door's step " << step;
        }
        EXPECT_EQ(door->actionGrace, 1);
        if (!oddSteps) {
            frame(true);  // step 30: the unlock ends and ACTION already toggles
            EXPECT_EQ(door->opened, 0);
        } else {
            frame(false);  // step 30: the key comes up
            EXPECT_EQ(door->actionGrace, 0);
            frame(true);  // step 31
            EXPECT_EQ(door->opened, 1) << "the doorway sound plays in the 31st step";
        }
        EXPECT_TRUE(_GLOBAL_DARKWORLD);
        return door;
    }
    static std::string outputSinceMark() {
        fflush(stdout);
        return h->outputSinceMark();
    }
};

TEST_F(DarkWorldInWorld, TheDoorsSwitchConjuresADoorInThePlayersCellAndAWarpsEndRelocksIt) {
    obj_player* p = inPrizeRoom();
    ASSERT_NE(p, nullptr);
    _GLOBAL_doors = true;
    frame(true);
    h->tick();
    Entity* conjured = nullptr;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_DIMENSIONDOOR) conjured = e;
    ASSERT_NE(conjured, nullptr);
    EXPECT_EQ(conjured->x, 40.0f);
    EXPECT_EQ(conjured->y, 440.0f);
    _GLOBAL_doors = false;

    // The ACTION that ends a warp must not open a door: every door relocks for 5 steps.
    h->tick(70);  // the unlock ends and the hook lets go
    auto* door = static_cast<obj_dimensiondoor*>(conjured);
    ASSERT_EQ(door->actionGrace, 0);
    ASSERT_EQ(p->jump, 0);
    p->x = 150;
    h->tick(3);
    _GLOBAL_warp = true;
    frame(true);
    h->tick();
    ASSERT_TRUE(_GLOBAL_WARPING);
    frame(true);
    EXPECT_FALSE(_GLOBAL_WARPING);
    EXPECT_EQ(door->actionGrace, 5);
    EXPECT_EQ(door->opened, 1) << "the doorway sound does not come again";
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
}

TEST_F(DarkWorldInWorld, TheDoorPutsTheRoomAsideAndBringsItBackExactly) {
    obj_player* p = inPrizeRoom();
    ASSERT_NE(p, nullptr);
    const Counts before = counts();
    ASSERT_EQ(before.at(KIND_PIZZAPRIZE), 1);
    __quorlsroom->setTile(20, 30, 4688);  // a change before the dark world stays
    _GLOBAL_MODEOFTRAVEL = "FERRY";

    for (int round = 0; round < 4; ++round) {
        h->markOutput();
        obj_dimensiondoor* door = unlockAndEnter(round % 2 == 1);
        EXPECT_EQ(occurrences(outputSinceMark(), "PIZZA VISIBLE!!!\n"), 1u) << "round " << round;
        EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "WALKING");
        const Counts dark = counts();
        for (const auto& [kind, count] : dark) {
            const bool kept =
                kind == KIND_DIMENSIONDOOR || kind == KIND_PLAYER || kind == KIND_PIZZAPRIZE;
            EXPECT_EQ(count, kept ? (kind == KIND_DIMENSIONDOOR ? 1 : before.at(kind)) : 0)
                << "kind " << kind << " in round " << round;
        }
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_PIZZAPRIZE) {
                EXPECT_EQ(e->visible, 1);
            }

        __quorlsroom->setTile(21, 30, 4688);  // a change in the dark world goes
        h->tick(3);
        frame(true);
        EXPECT_FALSE(_GLOBAL_DARKWORLD) << "round " << round;
        EXPECT_EQ(door->destroyed, 1);
        EXPECT_EQ(__quorlsroom->instance_number(KIND_HOOKSHOT), 0)
            << "the same press fires no tool";
        EXPECT_EQ(__quorlsroom->getTile(21, 30), TILE_EMPTY);
        EXPECT_EQ(__quorlsroom->getTile(20, 30), 4688);
        h->tick();
        EXPECT_EQ(counts(), before) << "round " << round;
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_PIZZAPRIZE) {
                EXPECT_EQ(e->visible, 0);
            }
    }
    EXPECT_EQ(p->y, 445.0f);
}

TEST_F(DarkWorldInWorld, TheDoorPlaysItsVoicesAtTheArpeggioPitch) {
    ASSERT_NE(inPrizeRoom(), nullptr);
    unlockAndEnter(false);
    int played = 0;
    double last[5] = {};
    for (int i = 0; i < 5; ++i) last[i] = ss_getfreq(darkworld::arpeggioVoice(i));
    for (int t = 0; t < 90; ++t) {
        h->tick();
        for (int i = 0; i < 5; ++i) {
            const double f = ss_getfreq(darkworld::arpeggioVoice(i));
            if (f == last[i]) continue;
            last[i] = f;
            ++played;
            // No blackout raises the factor: it is the 1 of the game's start
            // or of the last blackout's end.
            EXPECT_NEAR(f, (1.0 + _GLOBAL_ARPOPITCH2) * _GLOBAL_arpoFreq, 1.0)
                << "voice " << i + 1;
        }
    }
    EXPECT_GE(played, 5) << "each voice plays within its first wait";
    EXPECT_GE(_GLOBAL_ARPOPITCH2, -0.5f);
    EXPECT_LT(_GLOBAL_ARPOPITCH2, 0.5f);
    // Leaving silences all five voices in the same step.
    for (int i = 0; i < 5; ++i) ss_playsound(darkworld::arpeggioVoice(i));
    frame(true);
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ss_isplaying(darkworld::arpeggioVoice(i)), 0) << "voice " << i + 1;
}

TEST_F(DarkWorldInWorld, TakingThePrizeMarksItsSlotAndTheBlackoutEndsTheDarkWorld) {
    obj_player* p = inPrizeRoom();
    ASSERT_NE(p, nullptr);
    Counts before = counts();
    int covered = 0;
    for (int j = 0; j < scQuorlsRoom::SCREEN_CELLS; ++j)
        covered += tile_in_blackout_set(__quorlsroom->getTile(j % 32, j / 32));
    ASSERT_GT(covered, 0);
    const unsigned short floorCell = __quorlsroom->getTile(2, 45);
    ASSERT_EQ(floorCell, 4688);

    unlockAndEnter(false);
    h->markOutput();
    h->pressKey(KEY_RIGHT);
    for (int i = 0; i < 80 && !__quorlsroom->instance_exists(KIND_BLACKBLOCK); ++i) h->tick();
    h->releaseKey(KEY_RIGHT);
    ASSERT_TRUE(__quorlsroom->instance_exists(KIND_BLACKBLOCK));
    EXPECT_EQ(*PROGRESS_SLOTS[4 + PRIZE_SLOT], progressfile::pizzaMarker(PRIZE_SLOT));
    EXPECT_TRUE(_GLOBAL_COMPUTING);
    EXPECT_EQ(p->image_index, 0.0f);
    EXPECT_EQ(__quorlsroom->instance_number(KIND_PIZZAPRIZE), 0);
    int blocks = 0;
    for (Entity* e = __quorlsroom->head; e; e = e->next) blocks += e->kind == KIND_PIZZABLOCK;
    EXPECT_EQ(blocks, covered) << "one block a blackout-set cell";
    EXPECT_EQ(occurrences(outputSinceMark(), "PIZZABLOCK: Original tile is "),
              static_cast<size_t>(covered));
    const float frozenX = p->x;
    h->tick();
    EXPECT_EQ(h->pixel(160, 100) & 0xFFFFFFu, 0u) << "the blackout covers the room";

    h->pressKey(KEY_RIGHT);
    for (int i = 0; i < 300 && _GLOBAL_DARKWORLD; ++i) {
        EXPECT_EQ(p->x, frozenX) << "held still until the blackout ends";
        h->tick();
    }
    h->releaseKey(KEY_RIGHT);
    ASSERT_FALSE(_GLOBAL_DARKWORLD);
    EXPECT_NE(outputSinceMark().find("NO PIZZABLOCKS!"), std::string::npos);
    EXPECT_FALSE(_GLOBAL_COMPUTING);
    EXPECT_EQ(_GLOBAL_ARPOPITCH, 1.0f);
    h->tick(12);  // the last pizza screen ends
    before[KIND_PIZZAPRIZE] = 0;
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(__quorlsroom->getTile(2, 45), 4682)
        << "the blackout's tiles stay while the room lasts";

    saveData();
    const std::string progress = h->readFile("readme.ini");
    EXPECT_NE(progress.find("TUUAA = " + std::to_string(progressfile::pizzaMarker(PRIZE_SLOT))),
              std::string::npos)
        << progress;

    enterRoom(PRIZE_ROOM, 0);
    EXPECT_EQ(__quorlsroom->instance_number(KIND_PIZZAPRIZE), 0) << "a found prize stays found";
    EXPECT_EQ(__quorlsroom->getTile(2, 45), floorCell) << "the room file brings the tiles back";
}

// The prize is taken by a player whose box (columns x - 1 to x + 2, rows
// y - 5 to y + 4) meets its own (columns x + 2 to x + 8, rows y + 2 to
// y + 8): one pixel further off it stays.
TEST_F(DarkWorldInWorld, ThePrizeIsTakenOnlyByAPlayerWhoseBoxMeetsItsBox) {
    const struct {
        const char* where;
        float missX, missY, reachX, reachY;  // the prize's place less the player's
    } cases[] = {
        {"above the player", -5, -14, -5, -13},
        {"right of the player", 1, -5, 0, -5},
        {"below the player", -5, 3, -5, 2},
        {"left of the player", -10, -5, -9, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        *PROGRESS_SLOTS[4 + PRIZE_SLOT] = 0;
        obj_player* p = inPrizeRoom();
        ASSERT_NE(p, nullptr);
        unlockAndEnter(false);
        Entity* prize = nullptr;
        for (Entity* e = __quorlsroom->head; e; e = e->next)
            if (e->kind == KIND_PIZZAPRIZE) prize = e;
        ASSERT_NE(prize, nullptr);
        const float x = p->x, y = p->y;
        prize->x = x + c.missX;
        prize->y = y + c.missY;
        h->tick();
        EXPECT_EQ(p->x, x);
        EXPECT_EQ(p->y, y);
        EXPECT_FALSE(__quorlsroom->instance_exists(KIND_BLACKBLOCK));
        EXPECT_EQ(*PROGRESS_SLOTS[4 + PRIZE_SLOT], 0);
        prize->x = x + c.reachX;
        prize->y = y + c.reachY;
        h->tick();
        EXPECT_TRUE(__quorlsroom->instance_exists(KIND_BLACKBLOCK));
        EXPECT_EQ(*PROGRESS_SLOTS[4 + PRIZE_SLOT], progressfile::pizzaMarker(PRIZE_SLOT));
        for (int i = 0; i < 300 && _GLOBAL_DARKWORLD; ++i) h->tick();
        EXPECT_FALSE(_GLOBAL_DARKWORLD);
        h->tick(12);  // the last pizza screen ends
    }
}

// Riding into the dark world leaves the player unable to walk or reach the
// door again (what it rode is put aside); the kill key gets it out.
TEST_F(DarkWorldInWorld, ThePlayerStuckRidingInTheDarkWorldIsFreedByTheKillKey) {
    obj_player* p = inPrizeRoom();
    ASSERT_NE(p, nullptr);
    auto* door = static_cast<obj_dimensiondoor*>(
        instance_create(40, 440, new obj_dimensiondoor(__quorlsroom)));
    h->tick(30);
    ASSERT_EQ(door->actionGrace, 0);
    p->travel = 1;
    frame(true);
    ASSERT_TRUE(_GLOBAL_DARKWORLD);
    EXPECT_EQ(p->jump, 1);
    h->tick();
    frame(true);
    EXPECT_TRUE(_GLOBAL_DARKWORLD) << "a riding player's ACTION jumps and the door refuses";
    h->pressKey(KEY_RIGHT);
    h->tick(10);
    h->releaseKey(KEY_RIGHT);
    EXPECT_EQ(p->x, 45.0f);

    h->pressKey(KEY_K);
    h->tick();
    h->releaseKey(KEY_K);
    h->tick(10);
    EXPECT_EQ(room, PRIZE_ROOM);
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
    auto* again = static_cast<obj_player*>(game->player);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->travel, 0);
    h->pressKey(KEY_RIGHT);
    h->tick(10);
    h->releaseKey(KEY_RIGHT);
    EXPECT_GT(again->x, 45.0f);
}

// The PIZZA sign at the hunt's end animates on its own: the room's
// animation pass shows its three frames in turn, one a step.
TEST_F(DarkWorldInWorld, ThePizzaSignShowsItsThreeFramesInTurn) {
    ASSERT_NE(inPrizeRoom(), nullptr);
    Entity* sign = instance_create(200, 100, new obj_PIZZAA(__quorlsroom));
    int previous = static_cast<int>(sign->image_index);
    for (int step = 1; step <= 7; ++step) {
        h->tick();
        const int shown = static_cast<int>(sign->image_index);
        EXPECT_EQ(shown, (previous + 1) % 3) << "step " << step;
        previous = shown;
    }
    sign->instance_destroy();
    h->tick();
}

TEST_F(DarkWorldInWorld, TheUploadBurstsRevealsTheMapAndTheKillKeyBringsAPlayerBack) {
    _GLOBAL_waterfalls = true;
    enterRoom(74, 0);
    h->tick(10);
    ASSERT_EQ(__quorlsroom->instance_number(KIND_PIZZAMARKER), PIZZA_SLOTS_COUNT);
    EXPECT_EQ(__quorlsroom->instance_number(KIND_BOATMARKER), 0) << "not every pizza is found";
    Entity* atlas = nullptr;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_VANTUATLAS) atlas = e;
    if (!atlas) atlas = instance_create(160, 300, new obj_VANTUatlas(__quorlsroom));
    auto* figure = static_cast<obj_VANTUatlas*>(atlas);
    ASSERT_EQ(figure->shown, 1);
    obj_player* p = static_cast<obj_player*>(game->player);
    ASSERT_NE(p, nullptr);
    p->x = atlas->x;
    p->y = atlas->y;

    h->markOutput();
    h->tick();
    EXPECT_EQ(__quorlsroom->instance_number(KIND_PLAYER), 0);
    EXPECT_EQ(__quorlsroom->instance_number(KIND_UPLOADSELF), 1);
    EXPECT_EQ(litPixelsApartFromBits(*h, 0, 450, 320, 480), 0)
        << "the armed atlas blacks out the screen and its tiles";
    EXPECT_EQ(figure->armed, 1);
    int frames = 1;
    while (__quorlsroom->instance_number(KIND_UPLOADSELF) && frames < 100) {
        h->tick();
        ++frames;
    }
    const std::string out = outputSinceMark();
    EXPECT_EQ(frames, 65) << "the burst comes in the 65th end step";
    EXPECT_EQ(occurrences(out, "image index = "), 65u);
    EXPECT_NE(out.find("image index = 0 | prev = 63\n"), std::string::npos);
    EXPECT_EQ(__quorlsroom->instance_number(KIND_UPLOADSELFBIT), 256);
    EXPECT_EQ(figure->shown, 0);
    EXPECT_EQ(figure->armed, 1);
    for (const auto& [kind, count] : counts()) {
        if (kind == KIND_VANTUATLAS || kind == KIND_UPLOADSELFBIT ||
            (kind >= KIND_PIZZAMARKER && kind <= KIND_HOUSEGRID))
            continue;
        EXPECT_EQ(count, 0) << "kind " << kind << " is put aside";
    }

    for (int i = 0; i < 130 && __quorlsroom->instance_number(KIND_UPLOADSELFBIT); ++i) h->tick();
    EXPECT_EQ(__quorlsroom->instance_number(KIND_UPLOADSELFBIT), 0);
    int revealed = 0;
    for (Entity* e = __quorlsroom->head; e; e = e->next) {
        if (e->kind == KIND_PIZZAMARKER) revealed += e->visible;
        if (e->kind == KIND_MARKERGRID) {
            EXPECT_EQ(static_cast<PizzaMapGrid*>(e)->revealed, 1);
        }
    }
    EXPECT_EQ(revealed, PIZZA_SLOTS_COUNT);
    h->tick(20);
    int markersSeen = 0;
    for (const PizzaSlot& slot : PIZZA_SLOTS)
        markersSeen +=
            litPixels(*h, slot.mapX - 6, slot.mapY - 6, slot.mapX + 6, slot.mapY + 6) > 0;
    EXPECT_GT(markersSeen, PIZZA_SLOTS_COUNT / 2)
        << "the revealed markers flicker on the black screen";
    EXPECT_EQ(litPixelsApartFromBits(*h, 0, 450, 320, 480), 0);
    EXPECT_EQ(__quorlsroom->instance_number(KIND_PLAYER), 0)
        << "nothing brings a player back by itself";

    h->pressKey(KEY_K);
    h->tick();
    h->releaseKey(KEY_K);
    h->tick(3);
    EXPECT_EQ(room, 74);
    EXPECT_EQ(__quorlsroom->instance_number(KIND_PLAYER), 1)
        << "the kill key rebuilds the room with its player";
    EXPECT_EQ(__quorlsroom->instance_number(KIND_UPLOADSELFBIT), 0);
}

// A rising block takes up a player whose box (columns x - 1 to x + 2) meets
// its eleven columns: made eleven pixels left of the player it does, twelve
// left it does not.
TEST_F(DarkWorldInWorld, AMagicBlockTakesUpOnlyAPlayerWhoseBoxMeetsItsBox) {
    const struct {
        float dx;
        bool carried;
    } cases[] = {{-11, true}, {-12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("block made " + std::to_string(c.dx) + " from the player");
        obj_player* p = inPrizeRoom();
        ASSERT_NE(p, nullptr);
        const float x = p->x;
        Entity* block = instance_create(x + c.dx, p->y - 5, new obj_magic(__quorlsroom));
        h->tick();
        EXPECT_EQ(p->x, c.carried ? block->x + 5 : x);
        EXPECT_EQ(p->jump, c.carried ? 1 : 0);
    }
}

// The player's own block leaves its rider walking again: the exit table's
// next crossing reads the walking column, not the block's.
TEST_F(DarkWorldInWorld, TheRidersBlockEndsItsTravelByMagic) {
    obj_player* p = inPrizeRoom();
    ASSERT_NE(p, nullptr);
    _GLOBAL_magic = true;
    frame(true);
    ASSERT_EQ(__quorlsroom->instance_number(KIND_MAGIC), 1);
    EXPECT_EQ(p->travel, 1);
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "MAGIC");
    for (int i = 0; i < 70 && __quorlsroom->instance_number(KIND_MAGIC); ++i) h->tick();
    ASSERT_EQ(__quorlsroom->instance_number(KIND_MAGIC), 0);
    h->tick(5);
    EXPECT_EQ(p->falling, 0) << "standing on the block's tile";
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "WALKING");
    _GLOBAL_magic = false;
}

}  // namespace
