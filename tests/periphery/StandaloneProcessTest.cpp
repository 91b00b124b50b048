// The standalone operating system as a process: its desktop drawn in a
// child process against the game's desktop drawn in another, from the same
// saved state and random seed; then the real executable, copied into a
// game folder of the test's own, as a window manager sees it: its window's
// size and name read back with Xlib, its pixels against that desktop, and
// WM_DELETE_WINDOW ending it with exit code 0.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "QUORLSSSprogram.h"
#include "Randomizer.h"
#include "VANTU.h"
#include "VANTUprogram.h"
#include "harness/Harness.h"

// Xlib last: its macros (None, Bool, Status) clash with the headers above.
#include "harness/ChildWindow.h"
#include "harness/MakeTempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Frame = std::vector<uint32_t>;
using childwindow::ChildGuard;
using childwindow::ignoreXErrors;
using childwindow::readAll;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 480;
constexpr unsigned SEED = 20261215;

const char* const CARTRIDGE =
    "[Main]\r\nSwitch0 = TRUE\r\nSwitch1 = FALSE\r\nSwitch2 = TRUE\r\nSwitch3 = FALSE\r\n"
    "Switch4 = TRUE\r\nSwitch5 = FALSE\r\nSwitch6 = TRUE\r\nSwitch7 = FALSE\r\n"
    "PlayerName = PERIPHERY\r\nMapX = 12\r\nMapY = 34\r\nMisc0 = 1\r\nMisc1 = 2\r\n"
    "Misc2 = 3\r\nMisc3 = 4\r\n";

// In a child process: runs the program in a harness until its desktop has
// stood for ten frames, then writes the frame (0xAARRGGBB, rows from the top).
[[noreturn]] void drawDesktopInChild(bool standalone, const std::string& frameFile) {
    int code = 1;
    {
        std::unique_ptr<harness::Harness> owned =
            standalone ? std::make_unique<harness::Harness>(new VANTUprogram())
                       : std::make_unique<harness::Harness>(&ORVEXFRAMEWORK_GETPROGRAM);
        harness::Harness& h = *owned;
        h.writeFile("../dat/o_o.ini", CARTRIDGE);
        h.writeFile("VANTU/QUORLS.VANTU", "-- launcher\n");
        h.launch();
        Randomizer::seed(SEED);
        srand(SEED);
        for (int i = 0; i < 12 && (VANTUINSTANCE == nullptr || VANTUINSTANCE->worldActive); ++i)
            h.tick();
        h.tick(10);
        if (h.frameWidth() == WIDTH && h.frameHeight() == HEIGHT) {
            Frame frame(WIDTH * HEIGHT);
            for (int y = 0; y < HEIGHT; ++y)
                for (int x = 0; x < WIDTH; ++x) frame[y * WIDTH + x] = h.pixel(x, y);
            std::ofstream out(frameFile, std::ios::binary);
            out.write(reinterpret_cast<const char*>(frame.data()), frame.size() * 4);
            code = out ? 0 : 1;
        }
    }
    std::fflush(nullptr);
    _exit(code);
}

bool drawDesktop(bool standalone, const std::string& frameFile, Frame& frame) {
    pid_t child = fork();
    if (child == 0) drawDesktopInChild(standalone, frameFile);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    std::string bytes = readAll(frameFile);
    if (bytes.size() != WIDTH * HEIGHT * 4) return false;
    frame.resize(WIDTH * HEIGHT);
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(frame.data()));
    return true;
}

int differingPixels(const Frame& a, const Frame& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

class StandaloneProcess : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = harness::makeTempFolder("quorls-standalone");
        ASSERT_NE(folder, "");
        // Drawn before this process opens any display, so the children start clean.
        gameDrawn = drawDesktop(false, folder + "/game.frame", gameFrame);
        standaloneDrawn = drawDesktop(true, folder + "/standalone.frame", standaloneFrame);
    }
    static void TearDownTestSuite() {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    static std::string folder;
    static Frame gameFrame, standaloneFrame;
    static bool gameDrawn, standaloneDrawn;
};

std::string StandaloneProcess::folder;
Frame StandaloneProcess::gameFrame, StandaloneProcess::standaloneFrame;
bool StandaloneProcess::gameDrawn = false, StandaloneProcess::standaloneDrawn = false;

TEST_F(StandaloneProcess, DrawsTheGamesDesktop) {
    ASSERT_TRUE(gameDrawn);
    ASSERT_TRUE(standaloneDrawn);
    EXPECT_EQ(differingPixels(gameFrame, standaloneFrame), 0);
    // Not a blank frame: the title bar and a button face differ from the background.
    EXPECT_NE(standaloneFrame[2 * WIDTH + 2], standaloneFrame[300 * WIDTH + 315]);
    EXPECT_NE(standaloneFrame[65 * WIDTH + 105], standaloneFrame[300 * WIDTH + 315]);
}

TEST_F(StandaloneProcess, TheExecutableOpensItsWindowAndEndsOnClose) {
    ASSERT_TRUE(standaloneDrawn);
    // A game folder of its own: the executable, the data, an apps folder.
    const std::string game = folder + "/run/quorls";
    fs::create_directories(game + "/VANTU");
    fs::create_directories(folder + "/run/dat");
    fs::copy_file(VANTU_APP_PATH, game + "/vantu");
    fs::create_directory_symlink(QUORLS_RESOURCES_DIR, game + "/Resources");
    std::ofstream(game + "/VANTU/QUORLS.VANTU") << "-- launcher\n";
    std::ofstream(folder + "/run/dat/o_o.ini") << CARTRIDGE;
    const std::string outPath = folder + "/vantu.out";

    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr) << "needs an X display";
    XSetErrorHandler(ignoreXErrors);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen(outPath.c_str(), "w", stdout);
        std::freopen((folder + "/vantu.err").c_str(), "w", stderr);
        const std::string exe = game + "/vantu";
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ChildGuard guard{child, ""};

    Window window = 0;
    XWindowAttributes attributes{};
    auto until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < until) {
        window = childwindow::findWindow(d, DefaultRootWindow(d), "vantu", 2);
        if (window && XGetWindowAttributes(d, window, &attributes) && attributes.width == WIDTH &&
            attributes.height == HEIGHT)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(window, 0u) << readAll(outPath).substr(0, 2000) << readAll(folder + "/vantu.err");
    EXPECT_EQ(attributes.width, WIDTH);
    EXPECT_EQ(attributes.height, HEIGHT);

    // Its window comes to show the same desktop (start-up loads every sound first).
    int differing = -1;
    until = Clock::now() + std::chrono::seconds(30);
    while (differing != 0 && Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XImage* image = XGetImage(d, window, 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
        if (image == nullptr) continue;
        Frame shown(WIDTH * HEIGHT);
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) shown[y * WIDTH + x] = (uint32_t)XGetPixel(image, x, y);
        XDestroyImage(image);
        differing = differingPixels(shown, standaloneFrame);
    }
    EXPECT_EQ(differing, 0) << "-1: the window's pixels could not be read back";

    // The title is set once start-up has run.
    char* name = nullptr;
    ASSERT_TRUE(XFetchName(d, window, &name));
    EXPECT_STREQ(name, "VANTU Simulator v2");
    XFree(name);

    ASSERT_EQ(childwindow::closeAndWait(d, window, guard, 20), "");
    XCloseDisplay(d);
}

}  // namespace
