// The standalone operating system stepped in this process in a temporary
// game folder: what its start-up builds (both shaders, the whole sound
// bank, the room names, no Game and no scene), an app opened and closed
// with its sound playing, and the launcher's INIT and COMMIT, which find no
// world to enter and leave the launcher usable. One program per process:
// the tests share one harness and run in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllSprites.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Markers.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "QuorlsSound.h"
#include "RoomNames.h"
#include "SoundIdsMusic.h"
#include "SoundIdsTraversal.h"
#include "VANTU.h"
#include "VANTUAPP_JUKEBOX.h"
#include "VANTUAPP_QUORLS.h"
#include "VANTUprogram.h"
#include "harness/CellPicture.h"
#include "harness/Harness.h"
#include "harness/OnlyCase.h"
#include "harness/OsTestSupport.h"
#include "harness/ProgressFile.h"
#include "harness/SoundCounts.h"

namespace {

using ostest::tapCell;

class StandaloneOs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        h = new harness::Harness(new VANTUprogram());
        h->writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
        h->launch();
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    // Every case but the start's begins on the desktop that takes input.
    void SetUp() override {
        if (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) ==
            "StartsOnTheDesktopWithShadersSoundsAndNoWorld")
            return;
        int ticks = 0;
        do h->tick();
        while (VANTUINSTANCE->inputLock != 0 && ++ticks < 40);
        ASSERT_EQ(VANTUINSTANCE->inputLock, 0);
    }
    static VANTUAPP_QUORLS* openLauncher() {
        if (!ostest::tapDesktopEntry(*h, "QUORLS.VANTU")) return nullptr;
        return dynamic_cast<VANTUAPP_QUORLS*>(VANTUINSTANCE->currentApp);
    }
    static harness::Harness* h;
};

harness::Harness* StandaloneOs::h = nullptr;

TEST_F(StandaloneOs, StartsOnTheDesktopWithShadersSoundsAndNoWorld) {
    if (!harness::onlyCaseOfProcess()) GTEST_SKIP() << harness::RUNS_ALONE;
    ASSERT_NE(vantu, nullptr);
    EXPECT_EQ(VANTUINSTANCE, vantu);
    EXPECT_EQ(h->program()->getRenderer()->getTitle(), "VANTU Simulator v2");
    ASSERT_NE(circleShader, nullptr);
    EXPECT_NE(circleShader->getProgramID(), 0u);
    EXPECT_NE(megaShader->getProgramID(), 0u);
    // The game's sound list, with the same ids as in the game.
    EXPECT_EQ(size_t(ss_getnextsoundid()), SOUND_COUNT);
    EXPECT_EQ(_GLOBAL_walk, 3);
    EXPECT_EQ(_GLOBAL_xssspaceburial, 91);
    EXPECT_EQ(room_get_name(2), "pizzaplace") << "room names are set";
    EXPECT_EQ(game, nullptr);
    EXPECT_EQ(h->program()->getScene(), nullptr);

    h->tick();  // the shell's first tick: one black frame
    h->tick(6);
    EXPECT_EQ(h->frameWidth(), 320);
    EXPECT_EQ(h->frameHeight(), 480);
    EXPECT_EQ(VANTUINSTANCE->inputLock, 0);
    const std::vector<std::string> apps = {"ART.VANTU", "JUKEBOX.VANTU", "QUORLS.VANTU",
                                           "SHARING.VANTU"};
    EXPECT_EQ(ostest::desktopNames(), apps);
    // The desktop as drawn: the title, and one white-on-blue button an app.
    EXPECT_EQ(cellpicture::titleBarShows(*h, "VANTU III.I"), "");
    cellpicture::Screen desktop(cellpicture::palette(15));
    for (int i = 0; i < 4; ++i)
        desktop.button(2, 2 + 7 * i, 28, 5, apps[i], cellpicture::palette(9),
                       cellpicture::palette(15));
    EXPECT_EQ(desktop.differencesIn(*h, 0, 0, 32, 30), "");
    EXPECT_EQ(h->pixel(2, 2), SHARECARTCOLORS[11] | 0xFF000000u);
    EXPECT_EQ(h->pixel(ostest::cellX(10), ostest::cellY(3)), SHARECARTCOLORS[9] | 0xFF000000u);
}

// The sound's playing is read from the bank's playback model, moved on by a
// tick's time: the mixer's own clock runs in real time, and a short sound
// on a loaded machine may end before the next tick reads it.
struct ModelledPlayback {
    ModelledPlayback() { ss_model_playback(true); }
    ~ModelledPlayback() { ss_model_playback(false); }
};

TEST_F(StandaloneOs, AnAppOpensPlaysASoundAndCloses) {
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "JUKEBOX.VANTU"));
    auto* jukebox = dynamic_cast<VANTUAPP_JUKEBOX*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(jukebox, nullptr);
    h->tick();
    const ModelledPlayback modelled;
    tapCell(*h, 4, 19);  // PLAY the first sound
    EXPECT_EQ(jukebox->playingSound, 0);
    ss_advance_playback(1.0 / 30);
    EXPECT_GT(ss_isplaying(0), 0);
    tapCell(*h, 10, -2);  // the title bar: force quit
    tapCell(*h, 8, 23);   // YES
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_EQ(VANTUINSTANCE->title.substr(9, 13), " VANTU III.I ");
    // Closing an app saves, into the game's own files.
    EXPECT_NE(h->readFile("../dat/o_o.ini").find("Switch0"), std::string::npos);
    EXPECT_NE(h->readFile("readme.ini").find("[numbers]"), std::string::npos);
}

TEST_F(StandaloneOs, InitFindsNoWorldAndTheMenuWorksAgain) {
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    h->tick();
    tapCell(*h, 10, 4);  // INIT
    EXPECT_EQ(launcher->initCounter, 1);
    h->tick(28);
    EXPECT_EQ(launcher->initCounter, 29);
    h->tick();  // the frame that would enter the world
    EXPECT_EQ(VANTUINSTANCE->worldActive, 0);
    EXPECT_EQ(VANTUINSTANCE->currentApp, launcher);
    EXPECT_EQ(launcher->initCounter, -1);
    h->tick(3);
    EXPECT_EQ(launcher->initCounter, -1);

    tapCell(*h, 10, 11);  // PARAMETERS answers again
    EXPECT_EQ(launcher->screen, 1);
    tapCell(*h, 10, 39);  // EXIT PARAMETERS
    EXPECT_EQ(launcher->screen, 0);
    tapCell(*h, 10, 25);  // BACK (INIT was pressed): the launcher closes
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

TEST_F(StandaloneOs, CommitFindsNoWorldAndTravelStaysOpen) {
    _GLOBAL_t2 = progressfile::terminalMarker(2);  // OUTERGATES found
    VANTUAPP_QUORLS* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    h->tick();
    tapCell(*h, 10, 18);  // TRAVEL
    ASSERT_EQ(launcher->screen, 2);
    EXPECT_EQ(launcher->travelNames, std::vector<std::string>{"OUTERGATES"});
    int marked = 0;  // the map is read from the room's file
    for (const std::string& row : launcher->mapRows)
        for (char c : row) marked += c != ' ';
    EXPECT_GT(marked, 20);
    tapCell(*h, 14, 33);  // COMMIT
    EXPECT_EQ(VANTUINSTANCE->worldActive, 0);
    EXPECT_EQ(VANTUINSTANCE->currentApp, launcher);
    EXPECT_EQ(launcher->screen, 2);
    h->tick(3);
    tapCell(*h, 10, 40);  // ABORT
    EXPECT_EQ(launcher->screen, 0);
    tapCell(*h, 10, 25);  // EXIT
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    h->tick(2);
    EXPECT_EQ(h->pixel(2, 2), SHARECARTCOLORS[11] | 0xFF000000u);
}

}  // namespace
