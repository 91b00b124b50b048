// The standalone operating system's start-up as the log and the screen show
// it (its input devices, its window centred on the screen and held to thirty
// frames a second, its random colours from the start seed, the saved
// switches it reads), and its launcher, which finds no world to enter:
// INIT's thirtieth frame clears the app area black, after it the last button
// reads BACK, and once BACK has closed it the launcher opens with EXIT again.
// One program per process: the tests share one harness and run in order.
#include <gtest/gtest.h>

#include <SFML/Window/VideoMode.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "VANTU.h"
#include "VANTUAPP_QUORLS.h"
#include "VANTUprogram.h"
#include "harness/CellPicture.h"
#include "harness/Harness.h"
#include "harness/OsTestSupport.h"
#include "platform/LinuxWindow.h"

namespace {

using cellpicture::palette;
using ostest::tapCell;

constexpr unsigned SEED = 20261216;

class OsAppsStandalone : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        harness::Options options;
        options.seed = SEED;
        h = new harness::Harness(new VANTUprogram(), options);
        h->writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
        h->writeFile("../dat/o_o.ini", "[Main]\r\nSwitch0 = TRUE\r\n");
        h->launch();
        startOutput = h->output();
        h->tick(7);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    static harness::Harness* h;
    static std::string startOutput;
};

harness::Harness* OsAppsStandalone::h = nullptr;
std::string OsAppsStandalone::startOutput;

TEST_F(OsAppsStandalone, StartUpTakesTheKeyboardAndTheControllerAndCentresTheWindow) {
    // The input manager logs each device it is told to take.
    EXPECT_NE(startOutput.find("BINGO! 1\n"), std::string::npos) << startOutput.substr(0, 3000);
    EXPECT_NE(startOutput.find("BONGO! 1\n"), std::string::npos);
    Orvex::Window* window = h->program()->getSFMLWindow();
    ASSERT_NE(window, nullptr);
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::Vector2i at = window->getPosition();
    EXPECT_EQ(at.x, ((int)desktop.width - 320) / 2);
    EXPECT_EQ(at.y, ((int)desktop.height - 480) / 2);
    // The window is held to the game's thirty frames a second.
    EXPECT_EQ(h->program()->getAssignedFrameRate(), 30);
}

// The pixels of the launcher's last button label, four cells from (4, 25).
std::vector<uint32_t> lastLabel(const harness::Harness& h) {
    std::vector<uint32_t> pixels;
    for (int y = 30 + 250; y < 30 + 260; ++y)
        for (int x = 40; x < 80; ++x) pixels.push_back(h.pixel(x, y));
    return pixels;
}

TEST_F(OsAppsStandalone, BackClosesTheLauncherAndItOpensWithExitAgain) {
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "QUORLS.VANTU"));
    auto* launcher = dynamic_cast<VANTUAPP_QUORLS*>(VANTUINSTANCE->currentApp);
    ASSERT_NE(launcher, nullptr);
    h->tick();
    const std::vector<uint32_t> exitLabel = lastLabel(*h);
    EXPECT_FALSE(_GLOBAL_ENTERED_VANTU_FROM_QUORLS);
    tapCell(*h, 10, 4);  // INIT
    h->tick(28);
    ASSERT_EQ(launcher->initCounter, 29);
    h->tick();  // the thirtieth: the app area cleared black, and no world
    for (int row : {0, 4, 25, 44})
        for (int col : {0, 10, 31})
            EXPECT_EQ(h->pixel(10 * col + 5, 30 + 10 * row + 5), SHARECARTCOLORS[0] | 0xFF000000u)
                << col << ", " << row;
    h->tick();  // the menu again
    ASSERT_EQ(launcher->initCounter, -1);
    EXPECT_TRUE(_GLOBAL_ENTERED_VANTU_FROM_QUORLS);
    const std::vector<uint32_t> backLabel = lastLabel(*h);
    EXPECT_NE(backLabel, exitLabel);
    tapCell(*h, 10, 25);  // BACK
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
    EXPECT_FALSE(_GLOBAL_ENTERED_VANTU_FROM_QUORLS);

    h->tick();
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "QUORLS.VANTU"));
    h->tick();
    EXPECT_EQ(lastLabel(*h), exitLabel);
    tapCell(*h, 10, 25);  // EXIT
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

// With no world, the shell's start-up is what reads the saved switches: the
// launcher's parameters show the cartridge's BOMBS ticked.
TEST_F(OsAppsStandalone, TheParametersShowTheSwitchesTheCartridgeHeldAtStart) {
    ASSERT_TRUE(ostest::tapDesktopEntry(*h, "QUORLS.VANTU"));
    h->tick();
    tapCell(*h, 10, 11);  // PARAMETERS
    h->tick();
    EXPECT_EQ(cellpicture::textAt(*h, 1, 1, "[X]", palette(0), palette(15)), "");
    tapCell(*h, 10, 39);  // EXIT PARAMETERS
    tapCell(*h, 10, 25);  // EXIT
    EXPECT_EQ(VANTUINSTANCE->currentApp, nullptr);
}

// The C library's generator, which gives the palette's random colours and a
// script's math.random, starts from the start seed: what it gives after
// start-up is that seed's own sequence, some way on. Last: it reseeds.
TEST_F(OsAppsStandalone, TheRandomColoursFollowTheStartSeed) {
    const int first = std::rand(), second = std::rand();
    std::srand(SEED);
    int k = 0;
    while (k < 100000 && std::rand() != first) ++k;
    ASSERT_LT(k, 100000) << "not from the start seed";
    EXPECT_EQ(std::rand(), second);
}

}  // namespace
