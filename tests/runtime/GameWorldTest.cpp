// The real game program stepped frame by frame in a temporary game folder:
// start-up through the loading scene and the desktop into room 2 (entered
// the way the launcher enters the world), when room changes happen and which
// request counts, the operating system holding the frame, the per-room music
// and the kill key.
// One program per process: the tests share one harness and run in order,
// each moving the world to the room it needs (entering the world first when
// no room has begun yet, so that any one test can also run alone).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Renderer.h"
#include "Orvex-Sprite.h"
#include "Orvex-SpriteBatch.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "RoomNavigation.h"
#include "SoundIdsDoors.h"
#include "SoundIdsGhosts.h"
#include "SoundIdsHums.h"
#include "SoundIdsMusic.h"
#include "SoundIdsNoise.h"
#include "SoundIdsWarps.h"
#include "SoundIdsWaterfalls.h"
#include "SoundIdsWords.h"
#include "VANTU.h"
#include "harness/CellPicture.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/Keys.h"
#include "harness/OnlyCase.h"
#include "harness/SoundCalls.h"
#include "harness/SoundCounts.h"
#include "obj_player.h"
#include "platform/LinuxWindow.h"
#include "scQuorlsRoom.h"

// After the game's headers: Xlib's macros clash with names there.
#include <X11/Xlib.h>

namespace {

// An object that asks to restart its room during its step.
class Restarter : public Entity {
public:
    using Entity::Entity;
    void ev_step() override { room_restart(); }
};

// The title the window system holds for the program's window.
std::string windowTitle() {
    Orvex::Window* window = __quorlsprogram->getSFMLWindow();
    Display* display = XOpenDisplay(nullptr);
    if (!window || !display) {
        if (display) XCloseDisplay(display);
        return "(no window)";
    }
    char* name = nullptr;
    std::string title = "(no title)";
    if (XFetchName(display, window->getSystemHandle(), &name) && name) title = name;
    if (name) XFree(name);
    XCloseDisplay(display);
    return title;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class GameWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }

    // Sends the player to `target` the way objects do, and waits until it
    // runs. Before the first room the world is entered from the desktop as
    // the launcher does. Call through ASSERT_NO_FATAL_FAILURE: the callers
    // use the room at once.
    static void enterRoom(int target, int entry = 0) {
        if (__quorlsroom == nullptr) ostest::enterWorldFromDesktop(*h);
        ASSERT_NE(__quorlsroom, nullptr) << "the world was not entered";
        game->nextRoom = target;
        game->entryPosition = entry;
        // The end step asks, the next update begins the room.
        for (int i = 0; i < 4 && room != target; ++i) h->tick();
        ASSERT_EQ(room, target);
    }

    // As enterRoom, but begun anew even when the world is in that room
    // already: a case before may have changed what it holds or plays.
    static void enterRoomAnew(int target) {
        if (__quorlsroom != nullptr && room == target) {
            ASSERT_NO_FATAL_FAILURE(enterRoom(target == 2 ? 3 : 2));
        }
        enterRoom(target);
    }

    struct Track {
        bool looping;
        double volume;
    };
    static Track track(double id) { return {ss_islooping(id) > 0, ss_getvol(id)}; }

    static harness::Harness* h;
};

harness::Harness* GameWorld::h = nullptr;

// The loading scene owns the frames until it hands over to the desktop; in
// that frame Game's end step already asks for the start room, and the
// request waits while the desktop owns the frame. The launcher's entry makes
// the world active and the room begins at the next frame.
TEST_F(GameWorld, StartUpAsksForRoomTwoWhichBeginsWhenTheLauncherEntersTheWorld) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    h->tick();  // the black first frame: no update
    EXPECT_EQ(room, -1);
    EXPECT_EQ(_QUORLSTICKER, 0u);
    h->tick(2);  // the loading scene begins, then loads
    ASSERT_NE(VANTUINSTANCE, nullptr);
    EXPECT_EQ(VANTUINSTANCE->worldActive, 1) << "the loading scene owns the frame";
    EXPECT_FALSE(SCENE_IS_GAME) << "Game does not run while the scene loads";
    // Each sound gets a source of its own, and its line counts them.
    std::vector<int> counted;
    {
        const std::string out = h->output();
        const std::string line = "source = ";
        for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) {
            if (at > 0 && out[at - 1] != '\n') continue;
            const size_t slash = out.find(" / ", at);
            if (slash == std::string::npos) break;
            counted.push_back(std::atoi(out.c_str() + slash + 3));
        }
    }
    ASSERT_EQ(counted.size(), SOUND_COUNT);
    std::vector<int> oneByOne(SOUND_COUNT);
    for (size_t i = 0; i < oneByOne.size(); ++i) oneByOne[i] = int(i) + 1;
    EXPECT_EQ(counted, oneByOne);
    h->markOutput();
    h->tick();  // the hand-over
    EXPECT_EQ(VANTUINSTANCE->worldActive, 0) << "the desktop owns the frame";
    EXPECT_TRUE(SCENE_IS_GAME);
    EXPECT_NE(h->outputSinceMark().find("room_goto(pizzaplace)"), std::string::npos);
    EXPECT_EQ(room, -1);
    EXPECT_EQ(__quorlsroom, nullptr);
    h->markOutput();
    h->tick(3);
    EXPECT_EQ(room, -1) << "the request waits for the world";
    EXPECT_EQ(__quorlsroom, nullptr);
    EXPECT_EQ(count(h->outputSinceMark(), "SNORFOFOFOFOFOOFFOOFOFOF\n"), 3u) << "the desktop draws";

    h->markOutput();
    ostest::enterWorldFromDesktop(*h);
    const std::string entering = h->outputSinceMark();
    EXPECT_EQ(count(entering, "bob\n"), 1u) << "the room begins at the next update";
    EXPECT_EQ(count(entering, "room_goto("), 0u) << "the waiting request begins";
    EXPECT_EQ(room, 2);
    ASSERT_NE(__quorlsroom, nullptr);
    EXPECT_EQ(__quorlsroom->getID(), 2u);
    EXPECT_EQ(__quorlsprogram->currentRoom, 2u);
    EXPECT_TRUE(SCENE_IS_GAME);
}

TEST_F(GameWorld, RoomChangeHappensAtTheStartOfTheNextFrame) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    game->nextRoom = 3;
    h->markOutput();
    h->tick();
    EXPECT_NE(h->outputSinceMark().find("room_goto(pizzaport)\n"), std::string::npos);
    EXPECT_EQ(room, 2) << "the frame that asked still runs the old room";
    h->tick();
    EXPECT_EQ(room, 3);
    EXPECT_EQ(__quorlsroom->getID(), 3u);
}

TEST_F(GameWorld, OnlyTheLastRequestOfAFrameCounts) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(3));
    // During the step an object restarts the room; Game's end step then asks
    // for room 6: the later request wins and the restart never begins.
    instance_create(0, 0, new Restarter(__quorlsroom));
    game->nextRoom = 6;
    h->markOutput();
    h->tick();
    EXPECT_EQ(room, 3);
    h->tick();
    EXPECT_EQ(room, 6);
    std::string out = h->outputSinceMark();
    EXPECT_EQ(count(out, "Entering room "), 1u) << out.substr(0, 2000);
    EXPECT_NE(out.find("Entering room pizzaroad\n"), std::string::npos);
}

TEST_F(GameWorld, NoRoomChangeWhileTheOperatingSystemOwnsTheFrame) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(6));
    VANTUINSTANCE->worldActive = 0;
    game->nextRoom = 7;
    __quorlsprogram->gotoQuorlsRoom(7);
    const unsigned ticker = _QUORLSTICKER;
    const int steps = _GLOBAL_steps;
    h->markOutput();
    h->tick(3);
    EXPECT_EQ(room, 6);
    EXPECT_EQ(_GLOBAL_steps, steps) << "Game does not step";
    EXPECT_EQ(_QUORLSTICKER, ticker + 3) << "the counters still advance";
    EXPECT_EQ(count(h->outputSinceMark(), "SNORFOFOFOFOFOOFFOOFOFOF\n"), 3u);
    VANTUINSTANCE->worldActive = 1;
    h->tick();
    EXPECT_EQ(room, 7);
}

TEST_F(GameWorld, MusicFollowsTheRoomTable) {
    struct Expect {
        const char* name;
        double* id;
        bool looping;
        double volume;  // checked only while looping
    };
    struct Case {
        int room;
        std::vector<Expect> tracks;
    };
    const Case cases[] = {
        // clang-format off
        {5, {{"strangeclimes", &_GLOBAL_strangeclimes, true, 9500},
             {"xstrangeclimes", &_GLOBAL_xstrangeclimes, false, 0}}},
        {3, {{"strangeclimes", &_GLOBAL_strangeclimes, false, 0},
             {"xstrangeclimes", &_GLOBAL_xstrangeclimes, true, 0}}},
        {44, {{"roroomsoms", &_GLOBAL_roroomsoms, true, 0},
              {"xroroomsoms", &_GLOBAL_xroroomsoms, true, 9500},
              {"xstrangeclimes", &_GLOBAL_xstrangeclimes, false, 0}}},
        // Walking on keeps the pair playing: only the volumes swap.
        {45, {{"roroomsoms", &_GLOBAL_roroomsoms, true, 9500},
              {"xroroomsoms", &_GLOBAL_xroroomsoms, true, 0}}},
        {26, {{"pillpops", &_GLOBAL_pillpops, true, 9500},
              {"xpillpops", &_GLOBAL_xpillpops, true, 0},
              {"roroomsoms", &_GLOBAL_roroomsoms, false, 0}}},
        {18, {{"nodisguise", &_GLOBAL_nodisguise, true, 9500},
              {"pillpops", &_GLOBAL_pillpops, false, 0}}},
        {35, {{"songofvantu", &_GLOBAL_songofvantu, true, 9500},
              {"xsongofvantu", &_GLOBAL_xsongofvantu, true, 0},
              {"nodisguise", &_GLOBAL_nodisguise, false, 0}}},
        // clang-format on
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(enterRoom(c.room));
        for (const Expect& e : c.tracks) {
            Track t = track(*e.id);
            EXPECT_EQ(t.looping, e.looping) << e.name << " in room " << c.room;
            if (e.looping) {
                EXPECT_NEAR(t.volume, e.volume, 1) << e.name << " in room " << c.room;
            }
        }
    }
}

TEST_F(GameWorld, HarmonyZoneNeedsTheWaterfallsInRoom20) {
    _GLOBAL_waterfalls = false;
    ASSERT_NO_FATAL_FAILURE(enterRoom(20));
    EXPECT_FALSE(track(_GLOBAL_harmonyzone).looping);
    EXPECT_FALSE(track(_GLOBAL_xharmonyzone).looping);
    EXPECT_TRUE(track(_GLOBAL_xsciencehymn).looping) << "sciencehymn runs by the kept rule";
    EXPECT_EQ(track(_GLOBAL_sciencehymn).volume, 0);
    _GLOBAL_waterfalls = true;
    h->tick();
    EXPECT_TRUE(track(_GLOBAL_xharmonyzone).looping);
    EXPECT_EQ(track(_GLOBAL_harmonyzone).volume, 0);
}

// In room 32 the plain sciencehymn, raised above 1000, fades into its twin by
// 100 a step while the twin is more than 100 below it; else it falls silent.
TEST_F(GameWorld, ThePlainScienceHymnFadesIntoItsTwinInRoom32) {
    ASSERT_NO_FATAL_FAILURE(enterRoomAnew(32));
    const double plain = _GLOBAL_sciencehymn, twin = _GLOBAL_xsciencehymn;
    const struct {
        int above;  // how far the plain starts above the twin
        bool fades;
    } cases[] = {{600, true}, {101, true}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("the plain " + std::to_string(c.above) + " above its twin");
        ss_setvol(plain, 0);
        h->tick(3);  // silent, it leaves the twin at what the gate gives it
        ASSERT_TRUE(track(twin).looping);
        const int q = int(ss_getvol(twin));
        h->tick();
        ASSERT_EQ(int(ss_getvol(twin)), q) << "the gate's volume holds still";
        ASSERT_GT(q + c.above, 1000);
        // Volumes are read back truncated: the plain reads exactly q + above.
        double v = q + c.above;
        ss_setvol(plain, v);
        for (int i = 0; i < 4 && int(ss_getvol(plain)) < q + c.above; ++i) ss_setvol(plain, v += 0.25);
        const int p = int(ss_getvol(plain));
        ASSERT_EQ(p, q + c.above);
        h->tick();
        if (c.fades) {
            EXPECT_NEAR(ss_getvol(plain), p - 100, 1);
            EXPECT_NEAR(ss_getvol(twin), q + 100, 1);
        } else {
            EXPECT_EQ(ss_getvol(plain), 0);
            EXPECT_NEAR(ss_getvol(twin), q, 1);
        }
    }
}

TEST_F(GameWorld, WarpSilencesEveryTrackWithoutStoppingIt) {
    // roroomsoms in room 45, and strangeclimes outside, sound again after it.
    const struct {
        int room;
        double* track;
    } cases[] = {{45, &_GLOBAL_roroomsoms}, {5, &_GLOBAL_strangeclimes}};
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        ASSERT_NO_FATAL_FAILURE(enterRoom(c.room));
        _GLOBAL_WARPING = true;
        h->tick();
        double* const all[] = {
            &_GLOBAL_strangeclimes, &_GLOBAL_xstrangeclimes, &_GLOBAL_nodisguise,
            &_GLOBAL_sciencehymn,   &_GLOBAL_xsciencehymn,   &_GLOBAL_harmonyzone,
            &_GLOBAL_xharmonyzone,  &_GLOBAL_roroomsoms,     &_GLOBAL_xroroomsoms,
            &_GLOBAL_wordbirds,     &_GLOBAL_xwordbirds,     &_GLOBAL_pillpops,
            &_GLOBAL_xpillpops,     &_GLOBAL_parents,        &_GLOBAL_xparents,
            &_GLOBAL_songofvantu,   &_GLOBAL_xsongofvantu,   &_GLOBAL_ssspaceburial,
            &_GLOBAL_xssspaceburial};
        for (double* id : all) EXPECT_EQ(ss_getvol(*id), 0) << "sound " << *id;
        EXPECT_TRUE(track(*c.track).looping);
        _GLOBAL_WARPING = false;
        h->tick();
        EXPECT_NEAR(track(*c.track).volume, 9500, 1);
    }
}

TEST_F(GameWorld, SciencehymnFadesIntoItsTwinInRoom32) {
    ASSERT_NO_FATAL_FAILURE(enterRoomAnew(32));
    EXPECT_TRUE(track(_GLOBAL_xsciencehymn).looping);
    EXPECT_NEAR(track(_GLOBAL_wordbirds).volume, 9500, 1);
    EXPECT_EQ(track(_GLOBAL_xwordbirds).volume, 0);
    // The room's word gate sets the twin by the player's distance every step;
    // without it the fade is Game's alone.
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_WORDGATE) e->instance_destroy();
    ss_setvol(_GLOBAL_xsciencehymn, 0);
    ss_setvol(_GLOBAL_sciencehymn, 2000);  // as an object near the player raises it
    h->tick();
    EXPECT_NEAR(track(_GLOBAL_sciencehymn).volume, 1900, 1);
    EXPECT_NEAR(track(_GLOBAL_xsciencehymn).volume, 100, 1);
    h->tick();
    EXPECT_NEAR(track(_GLOBAL_sciencehymn).volume, 1800, 2);
    EXPECT_NEAR(track(_GLOBAL_xsciencehymn).volume, 200, 2);
    ss_setvol(_GLOBAL_sciencehymn, 900);  // at or below 1000 the plain track goes silent
    h->tick();
    EXPECT_EQ(track(_GLOBAL_sciencehymn).volume, 0);
    ss_setvol(_GLOBAL_xsciencehymn, 200);
    ss_setvol(_GLOBAL_sciencehymn, 1001.5);  // read as 1001: just above, it still fades
    h->tick();
    EXPECT_NEAR(track(_GLOBAL_sciencehymn).volume, 901, 2);
    EXPECT_NEAR(track(_GLOBAL_xsciencehymn).volume, 300, 2);
}

TEST_F(GameWorld, KillKeyGoesBackThroughTheRoomHistory) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    ASSERT_NE(game->player, nullptr) << "room 2's spawn marker places the player";
    h->tick(6);  // past the player's spawn grace
    _GLOBAL_ROOMS = {5};
    _GLOBAL_POSITIONS = {9};
    _GLOBAL_PASTSELF = false;
    _GLOBAL_WARPING = true;     // a warp under way ends with the kill
    ss_loopsound(_GLOBAL_hhh);  // and the noise is silenced
    h->markOutput();
    h->pressKey(KEY_K);  // logical inputs see keys held at an update
    h->tick();
    h->releaseKey(KEY_K);
    EXPECT_FALSE(_GLOBAL_WARPING);
    EXPECT_EQ(ss_isplaying(_GLOBAL_hhh), 0);
    std::string out = h->outputSinceMark();
    size_t at = 0;
    for (const char* line :
         {"\t5\n", "player!\n", "Goober\n", "pop the rooms pizzasky\n", "NOMMUS ONE\n"}) {
        at = out.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing, in order: " << line;
    }
    EXPECT_EQ(out.find("room = room"), std::string::npos) << "the room popped is another";
    EXPECT_TRUE(_GLOBAL_ROOMS.empty());
    EXPECT_TRUE(_GLOBAL_POSITIONS.empty());
    EXPECT_EQ(game->nextRoom, 5);
    EXPECT_EQ(game->entryPosition, 9);
    EXPECT_TRUE(_GLOBAL_PASTSELF);
    h->tick();
    EXPECT_EQ(room, 5);
}

// While frozen, Game neither steps nor acts on a room request; a resume
// clears itself and the freeze at the next step, and the request goes ahead.
TEST_F(GameWorld, AFrozenGameWaitsForItsResume) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    game->frozen = 1;
    game->nextRoom = 5;
    const int steps = _GLOBAL_steps;
    h->tick(3);
    EXPECT_EQ(_GLOBAL_steps, steps) << "no step while frozen";
    EXPECT_EQ(room, 2) << "no room change while frozen";
    game->nextRoom = 2;
    game->resume = 1;
    h->tick();
    EXPECT_EQ(game->resume, 0);
    EXPECT_EQ(game->frozen, 0);
    EXPECT_EQ(_GLOBAL_steps, steps + 1);
    // Frozen again, it stays so: the resume was used up.
    game->frozen = 1;
    h->tick(2);
    EXPECT_EQ(game->frozen, 1);
    EXPECT_EQ(_GLOBAL_steps, steps + 1);
    game->resume = 1;
    game->nextRoom = 5;
    h->tick(2);
    EXPECT_EQ(room, 5) << "the request goes ahead once resumed";
}

// A next room of -1 requests nothing; a request for another room is made at
// the end step, and it ends the dark world at once.
TEST_F(GameWorld, TheEndStepMakesTheRoomRequestAndEndsTheDarkWorld) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    game->nextRoom = -1;
    h->tick(2);
    EXPECT_EQ(room, 2);
    _GLOBAL_DARKWORLD = true;
    game->nextRoom = 5;
    h->markOutput();
    h->tick();
    EXPECT_NE(h->outputSinceMark().find("room_goto("), std::string::npos);
    EXPECT_FALSE(_GLOBAL_DARKWORLD);
    EXPECT_EQ(room, 2) << "the room begins at the next update";
    h->tick();
    EXPECT_EQ(room, 5);
}

// The kill key waits while a haunting is fresh: the step counts the ghost
// timer down first, and K works once it reads 28 or less.
TEST_F(GameWorld, TheKillKeyWaitsWhileTheGhostTimerIsAbove28) {
    const struct {
        int timer;  // before the step that sees K
        bool goesBack;
    } cases[] = {{30, false}, {29, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("the ghost timer at " + std::to_string(c.timer));
        ASSERT_NO_FATAL_FAILURE(enterRoom(2));
        h->tick(6);  // past the player's spawn grace
        _GLOBAL_ROOMS = {5};
        _GLOBAL_POSITIONS = {9};
        _GLOBAL_GHOSTTIMER = c.timer;
        h->markOutput();
        h->pressKey(KEY_K);
        h->tick();
        h->releaseKey(KEY_K);
        EXPECT_EQ(_GLOBAL_GHOSTTIMER, c.timer - 1);
        EXPECT_EQ(h->outputSinceMark().find("Goober\n") != std::string::npos, c.goesBack);
        EXPECT_EQ(_GLOBAL_ROOMS.empty(), c.goesBack);
        _GLOBAL_GHOSTTIMER = 0;
        _GLOBAL_ROOMS.clear();
        _GLOBAL_POSITIONS.clear();
        _GLOBAL_PASTSELF = false;
        h->tick(2);
    }
}

// The room popped off the history is the one the player is in: it starts
// again, as a new scene.
TEST_F(GameWorld, KillKeyBackIntoTheSameRoomRestartsIt) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    h->tick(6);
    _GLOBAL_ROOMS = {2};
    _GLOBAL_POSITIONS = {9};
    RoomScene* before = __quorlsroom;
    h->markOutput();
    h->pressKey(KEY_K);  // logical inputs see keys held at an update
    h->tick();
    h->releaseKey(KEY_K);
    EXPECT_NE(h->outputSinceMark().find("pop the rooms pizzaplace\nroom = room\nroom restart()\n"),
              std::string::npos)
        << h->outputSinceMark();
    h->tick();
    EXPECT_EQ(room, 2);
    EXPECT_NE(__quorlsroom, before) << "a new scene of the same room";
}

TEST_F(GameWorld, KillKeyWithAnEmptyHistoryRestartsTheRoom) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(3));
    h->tick(6);
    _GLOBAL_ROOMS.clear();
    _GLOBAL_POSITIONS.clear();
    RoomScene* before = __quorlsroom;
    h->markOutput();
    h->pressKey(KEY_K);  // logical inputs see keys held at an update
    h->tick();
    h->releaseKey(KEY_K);
    const std::string out = h->outputSinceMark();
    const size_t restart = out.find("restart room\nroom restart()\n");
    EXPECT_NE(restart, std::string::npos);
    // The next room is still this one, so the same-room test restarts it again.
    EXPECT_NE(out.find("room = room\nroom restart()\n", restart), std::string::npos);
    h->tick();
    EXPECT_EQ(room, 3);
    EXPECT_NE(__quorlsroom, before) << "a new scene of the same room";
}

TEST_F(GameWorld, PauseOverlayCoversTheRoomWithTwoFramedLines) {
    const uint32_t white = 0xFFFFFFFF, black = 0xFF000000;
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    h->tick();
    EXPECT_EQ(cellpicture::windowTextAt(*h, 0, 0, "pizzaplace", white), "")
        << "the room's name in white at the top left";

    h->pressKey(KEY_ESC);  // logical inputs see keys held at an update
    h->tick();
    h->releaseKey(KEY_ESC);
    ASSERT_TRUE(_GLOBAL_pause);
    // The whole window black but for the two lines, each centred on x 160
    // and framed by glyphs 2 and 1, white on the black.
    const std::string quit = "\x02\x02PRESS ESC TO QUIT\x02\x02";
    const std::string resume = "\x01\x01OR ANY KEY TO RESUME\x01\x01";
    EXPECT_EQ(cellpicture::windowTextAt(*h, 55, 240, quit, white, &black), "");
    EXPECT_EQ(cellpicture::windowTextAt(*h, 40, 260, resume, white, &black), "");
    int lit = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool quitLine = y >= 240 && y < 250 && x >= 55 && x < 265;
            const bool resumeLine = y >= 260 && y < 270 && x >= 40 && x < 280;
            if (quitLine || resumeLine || h->pixel(x, y) == black) continue;
            if (lit++ == 0) firstX = x, firstY = y;
        }
    EXPECT_EQ(lit, 0) << "not black at (" << firstX << ", " << firstY << ")";
    h->tapKey(KEY_A);
    h->tick();
    EXPECT_FALSE(_GLOBAL_pause);
}

TEST_F(GameWorld, F4TogglesFullScreenScaledToTheDesktopHeight) {
    ASSERT_NO_FATAL_FAILURE(enterRoomAnew(2));
    Orvex::Renderer* renderer = __quorlsprogram->getRenderer();
    const Orvex::Point<int> desktop = renderer->getScreenSize();
    EXPECT_EQ(windowTitle(), "VANTU Simulator v2.1");
    // The windowed frame, to be found again scaled in full screen. The black
    // that INIT leaves (a case before may have let the desktop draw).
    glClearColor(0, 0, 0, 1);
    h->tick();
    ASSERT_EQ(h->frameWidth(), 320);
    std::vector<uint32_t> windowed(320 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 320; ++x) windowed[size_t(y) * 320 + x] = h->pixel(x, y) & 0xFFFFFF;
    h->tapKey(KEY_F4);
    h->tick();
    EXPECT_TRUE(Orvex::Renderer::getFullscreen());
    h->tick(2);  // the window system's transition lands on the next tick
    EXPECT_TRUE(Orvex::Renderer::getFullscreen());
    EXPECT_EQ(windowTitle(), "quorls") << "the window made again for full screen";
    EXPECT_EQ(renderer->getDisplaySize().x, desktop.x);
    EXPECT_EQ(renderer->getDisplaySize().y, desktop.y);
    // Black bars beside the scaled frame.
    const Orvex::VirtualRenderTarget frame = fullscreenFrameTarget(desktop.x, desktop.y);
    ASSERT_EQ(h->frameWidth(), desktop.x);
    ASSERT_GT(frame.x, 0);
    EXPECT_EQ(h->pixel(frame.x / 2, desktop.y / 2) & 0xFFFFFF, 0u);
    EXPECT_EQ(h->pixel(frame.x + frame.width + frame.x / 2, desktop.y / 2) & 0xFFFFFF, 0u);
    int litInBars = 0;  // the room drawn at the window's size stays under the bars
    for (int y = 0; y < desktop.y; y += 7)
        for (int x = 0; x < frame.x; x += 7)
            litInBars += (h->pixel(x, y) & 0xFFFFFF) != 0 ||
                         (h->pixel(frame.x + frame.width + x, y) & 0xFFFFFF) != 0;
    EXPECT_EQ(litInBars, 0);
    int lit = 0;  // the room's walls show inside the scaled frame
    for (int x = frame.x; x < frame.x + frame.width; x += 7)
        lit += (h->pixel(x, desktop.y - 20) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 0);
    // Inside the bars, the room as the window showed it: sampled where the
    // windowed frame is of one colour around the point, so that the scaling's
    // filter and what moved since leave the sample alone.
    auto near = [](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 8) return false;
        return true;
    };
    int sampled = 0, alike = 0, litSamples = 0;
    for (int y = 8; y < 472; y += 16) {
        for (int x = 8; x < 312; x += 16) {
            const uint32_t c = windowed[size_t(y) * 320 + x];
            bool even = true;
            for (int dy = -3; dy <= 3 && even; ++dy)
                for (int dx = -3; dx <= 3 && even; ++dx)
                    even = windowed[size_t(y + dy) * 320 + x + dx] == c;
            if (!even) continue;
            ++sampled;
            litSamples += c != 0;
            const int sx = frame.x + int((x + 0.5) * frame.width / 320.0);
            const int sy = frame.y + int((y + 0.5) * frame.height / 480.0);
            alike += near(h->pixel(sx, sy) & 0xFFFFFF, c);
        }
    }
    ASSERT_GT(litSamples, 10) << "the room shows more than black";
    EXPECT_GE(alike, sampled * 95 / 100) << alike << " of " << sampled << " samples alike";

    h->tapKey(KEY_F4);
    h->tick(3);
    EXPECT_FALSE(Orvex::Renderer::getFullscreen());
    EXPECT_EQ(renderer->getDisplaySize().x, 320);
    EXPECT_EQ(renderer->getDisplaySize().y, 480);
}

TEST_F(GameWorld, DrawingHelpersSetTheSpritesAsDocumented) {
    Orvex::Sprite::BeginBatch();  // draws go into the class-wide batch
    draw_sprite(nullptr, 0, 0, 0);

    draw_sprite(spr_font, 2, 10.9f, -3.5f);
    EXPECT_EQ(spr_font->getX(), 10);
    EXPECT_EQ(spr_font->getY(), -3);
    EXPECT_EQ(spr_font->getActiveSubimage(), 2);
    EXPECT_EQ(spr_font->getColor(), 0xFFFFFFFFu);

    draw_rectangle_color(100, 50, 20, 10, 0x80112233u);
    EXPECT_EQ(SPR_WHITEBLOCK->getX(), 20);
    EXPECT_EQ(SPR_WHITEBLOCK->getY(), 10);
    EXPECT_EQ(SPR_WHITEBLOCK->getScaleX(), 80);
    EXPECT_EQ(SPR_WHITEBLOCK->getScaleY(), 40);
    EXPECT_EQ(SPR_WHITEBLOCK->getColor(), 0x80112233u);

    spr_codePage437->setScale(3, 3);
    draw_text_fast_ext(10, 20, "AB#C", 2, 0xFF00FF00u, 0.5f);
    EXPECT_EQ(spr_codePage437->getX(), 10) << "C, the last glyph, starts the second line";
    EXPECT_EQ(spr_codePage437->getY(), 40);
    EXPECT_EQ(spr_codePage437->getScaleX(), 3) << "the former scale comes back";
    EXPECT_EQ(spr_codePage437->getColor(), 0xFFFFFFFFu);
    EXPECT_EQ(spr_codePage437->getAlpha(), 1.0f);
    Orvex::Sprite::EndBatch();
    spr_codePage437->setScale(1, 1);

    Orvex::SpriteBatch* batch = Orvex::Sprite::GetBatcher();
    batch->clear();
    draw_text_batch(batch, 0, 0, "AB#C", 0.5f, 0xFFFFFFFFu, 1.0f);
    ASSERT_EQ(batch->getVertexCount(), 18);
    const Orvex::BatchVertex* v = batch->getVertices();
    const float corners[][2] = {{0, 0}, {5, 0}, {0, 5}};  // each glyph's top-left corner
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(v[g * 6].x, corners[g][0]) << "glyph " << g;
        EXPECT_EQ(v[g * 6].y, corners[g][1]) << "glyph " << g;
        EXPECT_EQ(v[g * 6 + 4].x, corners[g][0] + 5) << "glyph " << g;  // bottom-right
    }
    batch->clear();
}

TEST_F(GameWorld, PlayerPointerIsClearedWhenThePlayerIsFreed) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    Entity* player = game->player;
    ASSERT_NE(player, nullptr);
    player->instance_destroy();
    EXPECT_EQ(game->player, player) << "valid for the rest of the frame";
    h->tick();  // the passes unlink it
    EXPECT_EQ(game->player, player);
    h->tick();  // the freeing step frees it
    EXPECT_EQ(game->player, nullptr);

    ASSERT_NO_FATAL_FAILURE(enterRoom(3));
    ASSERT_NE(game->player, nullptr);
    // An entry position no marker or edge answers: no player.
    ASSERT_NO_FATAL_FAILURE(enterRoom(5, 3));
    EXPECT_EQ(game->player, nullptr) << "the room's end freed the old one";
}

// Outside the hidden rooms, while nobody computes, each step counts the
// ghost timer down by one and forgets the ghost terminal; the hidden rooms,
// and a computing player anywhere, keep both.
TEST_F(GameWorld, TheGhostTimerRunsDownOutsideTheHiddenRoomsWhileNobodyComputes) {
    const struct {
        int room;
        bool computing;
        int from, to;  // the timer before and after three steps
    } cases[] = {{2, false, 20, 17},  {2, false, 2, 0},    {2, true, 20, 20},
                 {75, false, 20, 20}, {76, false, 20, 20}, {77, false, 20, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room) + (c.computing ? ", computing" : "") +
                     " from " + std::to_string(c.from));
        ASSERT_NO_FATAL_FAILURE(enterRoom(c.room));
        _GLOBAL_COMPUTING = c.computing;
        _GLOBAL_GHOSTTIMER = c.from;
        _GLOBAL_GHOSTTERMINAL = true;
        h->tick(3);
        _GLOBAL_COMPUTING = false;
        EXPECT_EQ(_GLOBAL_GHOSTTIMER, c.to) << "it stops at 0";
        EXPECT_EQ(_GLOBAL_GHOSTTERMINAL, c.to == c.from);
        _GLOBAL_GHOSTTIMER = 0;
        _GLOBAL_GHOSTTERMINAL = false;
    }
}

// Each hum tied to a kind of object stops at the end step of a room without
// one (room 2 has none of these), whoever started it.
TEST_F(GameWorld, EachHumStopsInARoomWithoutItsSource) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    ASSERT_FALSE(__quorlsroom->waterfall);
    const struct {
        const char* name;
        double* id;
    } hums[] = {{"hum4", &_GLOBAL_hum4},
                {"hum5", &_GLOBAL_hum5},
                {"twinkle", &_GLOBAL_twinkle},
                {"unlock", &_GLOBAL_unlock}};
    for (const auto& hum : hums) ss_loopsound(*hum.id);
    h->tick();
    for (const auto& hum : hums) EXPECT_EQ(ss_isplaying(*hum.id), 0) << hum.name;
}

// While the final speech's noise is on, every sixth step's end cuts it.
TEST_F(GameWorld, TheFinalNoiseIsCutAtEverySixthStep) {
    ASSERT_NO_FATAL_FAILURE(enterRoom(2));
    _GLOBAL_ZAZAZA = true;
    ss_loopsound(_GLOBAL_zaza);
    std::string seen;  // per step: its count mod 6, then whether the noise plays
    for (int i = 0; i < 7 && ss_isplaying(_GLOBAL_zaza) != 0; ++i) {
        h->tick();
        seen += std::to_string(_GLOBAL_steps % 6) + (ss_isplaying(_GLOBAL_zaza) ? "+ " : "- ");
    }
    _GLOBAL_ZAZAZA = false;
    ss_stopsound(_GLOBAL_zaza);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.substr(seen.size() - 3), "0- ") << seen;
    EXPECT_EQ(seen.find('-'), seen.size() - 2) << "cut before a sixth step: " << seen;
}

TEST_F(GameWorld, KillKeyInAHauntedHiddenRoomTurnsEveryPlayerIntoOnePastSelf) {
    // Each hidden room says so in lines of its own.
    const struct {
        int room;
        const char* perPlayer;
        const char* popped;
    } hiddenRooms[] = {{75, "Bloober\n", "POP 1\n"},
                       {77, "Froober\n", "POP 2\n"},
                       {76, "Doober\n", "POP 3\n"}};
    for (const auto& hidden : hiddenRooms) {
        SCOPED_TRACE("room " + std::to_string(hidden.room));
        ASSERT_NO_FATAL_FAILURE(enterRoom(hidden.room));
        ASSERT_TRUE(__quorlsroom->instance_exists(94));
        instance_create(200, 100, new obj_player(__quorlsroom));  // a second player, later in the list
        ASSERT_EQ(__quorlsroom->instance_number(94), 2);
        _GLOBAL_GHOSTTIMER = 29;  // hidden rooms do not count it down
        ss_loopsound(_GLOBAL_hhh);  // the noise carried in from another room
        ss_stopsound(_GLOBAL_nommus);
        harness::SoundCalls sounds;
        h->markOutput();
        h->pressKey(KEY_K);
        h->tick();
        h->releaseKey(KEY_K);
        std::string out = h->outputSinceMark();
        EXPECT_EQ(count(out, hidden.perPlayer), 2u);
        EXPECT_EQ(count(out, hidden.popped), 1u);
        EXPECT_EQ(ss_isplaying(_GLOBAL_hhh), 0) << "the kill key silences the noise";
        EXPECT_TRUE(sounds.started(_GLOBAL_nommus));
        EXPECT_FALSE(__quorlsroom->instance_exists(94));
        // The past self bursts and destroys itself at once, but stays listed
        // (and drawn) for this frame.
        int pastSelves = 0;
        for (Entity* e = __quorlsroom->head; e; e = e->next) pastSelves += e->kind == 92;
        EXPECT_EQ(pastSelves, 1) << "one past self";
        EXPECT_EQ(__quorlsroom->instance_number(87), 128) << "its bits";
        EXPECT_EQ(_GLOBAL_pastX, 200) << "where the last player stood";
        EXPECT_EQ(room, hidden.room);

        // Nothing is left to walk: K again starts the room with a player in it.
        h->tick(3);
        ss_loopsound(_GLOBAL_hhh);
        ss_stopsound(_GLOBAL_klshk);
        ss_stopsound(_GLOBAL_nommus);
        sounds.mark();
        h->markOutput();
        h->pressKey(KEY_K);
        h->tick();
        h->releaseKey(KEY_K);
        EXPECT_EQ(count(h->outputSinceMark(), "NOMMUS FIVE\n"), 1u);
        EXPECT_EQ(ss_isplaying(_GLOBAL_hhh), 0) << "the restart silences the noise";
        EXPECT_TRUE(sounds.started(_GLOBAL_klshk));
        EXPECT_TRUE(sounds.started(_GLOBAL_nommus));
        for (int i = 0; i < 10 && !(__quorlsroom && __quorlsroom->instance_exists(94)); ++i)
            h->tick();
        EXPECT_TRUE(__quorlsroom->instance_exists(94));
        EXPECT_EQ(room, hidden.room);
        _GLOBAL_GHOSTTIMER = 0;
    }
}

// The glitch portals' frames are cut at random from the C library's
// generator, which the start seeds with the same value as the game's own
// (the log names it): each frame k of spr_glitchportal lies at (R, 400 + R),
// drawn x first, so another start cuts other frames.
TEST_F(GameWorld, TheGlitchPortalsFramesAreCutByTheStartSeed) {
    const std::string out = h->output();
    const std::string line = "Randomizer seeded with value: ";
    const size_t at = out.find(line);
    ASSERT_NE(at, std::string::npos);
    const unsigned seed = static_cast<unsigned>(std::atoll(out.c_str() + at + line.size()));
    std::srand(seed);
    ASSERT_NE(spr_glitchportal, nullptr);
    ASSERT_EQ(spr_glitchportal->getSubimageCount(), 8u);
    for (unsigned k = 0; k < 8; ++k) {
        const int x = std::rand() % 100;
        const int y = 400 + std::rand() % 100;
        const Orvex::Rectangle<int> r = spr_glitchportal->getSubrectPixels(k);
        EXPECT_TRUE(r.x == x && r.y == y && r.width == 10 && r.height == 10)
            << "frame " << k << " at (" << r.x << ", " << r.y << "), not (" << x << ", " << y
            << ")";
    }
}

TEST_F(GameWorld, BurritoGalaxyTakesEffectAtTheNextUpdate) {
    h->tick(4);  // past the loading scene, whose frames do not update, when this case runs alone
    Orvex::Sprite* const pairs[][3] = {
        {spr_pizzatime, spr_pizzatime_PIZZA, spr_pizzatime_BURRITO},
        {spr_PIZZAAAA, spr_PIZZAAAA_PIZZA, spr_PIZZAAAA_BURRITO},
        {spr_pizzaHere, spr_pizzaHere_PIZZA, spr_pizzaHere_BURRITO},
        {spr_SPECIALpizzaBackground, spr_SPECIALpizzaBackground_PIZZA,
         spr_SPECIALpizzaBackground_BURRITO},
    };
    for (const auto& p : pairs) EXPECT_EQ(p[0], p[1]) << "pizza until the switch";
    BURRITO_GALAXY = true;
    h->tick();
    EXPECT_EQ(spr_pizzatime, spr_pizzatime_BURRITO);
    EXPECT_EQ(spr_PIZZAAAA, spr_PIZZAAAA_BURRITO);
    EXPECT_EQ(spr_pizzaHere, spr_pizzaHere_BURRITO);
    EXPECT_EQ(spr_SPECIALpizzaBackground, spr_SPECIALpizzaBackground_BURRITO);
    BURRITO_GALAXY = false;
    h->tick();
    EXPECT_EQ(spr_pizzatime, spr_pizzatime_PIZZA);
}

}  // namespace
