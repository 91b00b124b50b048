// Start-up as a player has it: each start in a fresh copy of the game folder
// (build/dist, no saved files), standard output to a file in it, OpenAL
// Soft's null output. The first desktop frame is taken from the screen: the
// moment the game's window first shows the desktop's pixels instead of the
// black or loading frames. The anchor is a bare SFML window (this program
// again: an OpenGL 2 context, one frame cleared to a colour of its own),
// seen on the screen the same way. Both interleaved, medians; start-up's own
// work is the game's time less the anchor's and less the four fixed ticks of
// 1/30 s that the loading takes (133 ms). Run under xvfb-run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/startup_benchmark
// With QUORLS_STARTUP_BASELINE naming another build's game executable, that
// game (from a fresh copy of its own folder) is the anchor of one more ratio.
//
// Also the processor time the game takes idling on its desktop, beside a
// bare window that clears and shows itself 30 times a second (this program
// again), over the same seconds, interleaved.
#include <epoxy/gl.h>
#include <SFML/Window.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "../InterleavedRatio.h"
#include "GameOnScreen.h"

namespace {

using onscreen::FreshGameFolder;
using onscreen::kWindowHeight;
using onscreen::kWindowWidth;
using onscreen::processorSeconds;
using onscreen::screen;
using onscreen::showsDesktop;
using onscreen::stop;

const char kMinimalWindowFlag[] = "--minimal-window";
const char kBareWindowFlag[] = "--bare-window-30fps";
const char kBareWindowMarker[] = "bare window shown\n";
// The bare window's clear colour, which neither the game's black frame nor
// its loading screen shows.
constexpr unsigned char kAnchorRed = 0x20, kAnchorGreen = 0x80, kAnchorBlue = 0xC0;
constexpr double kFixedLoadingTicks = 4.0 / 30.0;
constexpr double kGiveUpSeconds = 10.0;

std::string selfPath;

bool showsBareWindow() {
    unsigned char rgb[3];
    screen().pixel(kWindowWidth / 2, kWindowHeight / 2, rgb);
    return rgb[0] == kAnchorRed && rgb[1] == kAnchorGreen && rgb[2] == kAnchorBlue;
}

// Seconds from starting `command` until `shown` answers true; negative when
// the program ends or times out first. With `keep`, the program is left
// running and its id given back.
double secondsUntilShown(const std::vector<std::string>& command, const std::string& outputFile,
                         bool (*shown)(), pid_t* keep = nullptr) {
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = onscreen::start(command, outputFile);
    if (!pid) return -1;
    const double seconds = onscreen::secondsUntil(pid, started, shown, kGiveUpSeconds);
    if (keep && seconds >= 0) {
        *keep = pid;
        return seconds;
    }
    stop(pid);
    // The window is gone from the screen before the next start looks at it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return seconds;
}

// One start of the game whose executable is `gameFolder`/quorls/quorls,
// in a fresh copy of `gameFolder`.
double gameStart(const std::filesystem::path& gameFolder) {
    FreshGameFolder fresh(gameFolder);
    return secondsUntilShown({fresh.game()}, fresh.output(), showsDesktop);
}

double bareWindowStart() {
    const std::string output = std::filesystem::temp_directory_path() / "quorls-bare-window.txt";
    return secondsUntilShown({selfPath, kMinimalWindowFlag}, output, showsBareWindow);
}

// Processor seconds the program takes over 4 seconds, after one to settle.
double idleProcessorSeconds(const std::vector<std::string>& command, const std::string& outputFile,
                            bool (*shown)()) {
    pid_t pid = 0;
    if (secondsUntilShown(command, outputFile, shown, &pid) < 0) return -1;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double before = processorSeconds(pid);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const double after = processorSeconds(pid);
    stop(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return after - before;
}

double gameIdle(const std::filesystem::path& gameFolder) {
    FreshGameFolder fresh(gameFolder);
    return idleProcessorSeconds({fresh.game()}, fresh.output(), showsDesktop);
}

double bareWindowIdle() {
    const std::string output = std::filesystem::temp_directory_path() / "quorls-bare-window.txt";
    return idleProcessorSeconds({selfPath, kBareWindowFlag}, output, showsBareWindow);
}

sf::ContextSettings gameContext() { return sf::ContextSettings(24, 0, 0, 2, 0); }

void clearToAnchorColour() {
    glClearColor(kAnchorRed / 255.0f, kAnchorGreen / 255.0f, kAnchorBlue / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The game's window, with nothing of the game: created, cleared, shown.
int showMinimalWindow() {
    sf::Window window(sf::VideoMode(kWindowWidth, kWindowHeight), "minimal",
                      sf::Style::Titlebar | sf::Style::Close, gameContext());
    clearToAnchorColour();
    window.display();
    pause();
    return 0;
}

// The anchor of the idle figure: the game's window clearing and showing
// itself 30 times a second, nothing else.
int showBareWindowAt30() {
    sf::Window window(sf::VideoMode(kWindowWidth, kWindowHeight), "bare",
                      sf::Style::Titlebar | sf::Style::Close, gameContext());
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / 30));
    auto deadline = std::chrono::steady_clock::now() + interval;
    for (bool announced = false;; announced = true) {
        std::this_thread::sleep_until(deadline);
        deadline += interval;
        sf::Event e;
        while (window.pollEvent(e)) {
        }
        clearToAnchorColour();
        window.display();
        if (!announced) std::fputs(kBareWindowMarker, stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kMinimalWindowFlag) == 0) return showMinimalWindow();
    if (argc > 1 && std::strcmp(argv[1], kBareWindowFlag) == 0) return showBareWindowAt30();
    selfPath = onscreen::selfOnScreen();
    if (selfPath.empty()) return 1;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
    const std::filesystem::path dist = std::filesystem::path(QUORLS_GAME_DIR).parent_path();

    std::cout << "start-up: process start to the first frame on the screen, " << rounds
              << " rounds\n";
    const interleaved::Ratio first =
        interleaved::compareAndPrint(std::cout, "first desktop frame / bare window's first frame",
                                     rounds, bareWindowStart, [&] { return gameStart(dist); });
    std::printf(
        "start-up's own work: %.1f ms (first desktop frame %.1f ms - bare window %.1f ms - fixed "
        "ticks %.1f ms)\n",
        (first.oursSeconds - first.anchorSeconds - kFixedLoadingTicks) * 1e3,
        first.oursSeconds * 1e3, first.anchorSeconds * 1e3, kFixedLoadingTicks * 1e3);
    std::fflush(stdout);

    if (const char* baseline = std::getenv("QUORLS_STARTUP_BASELINE")) {
        const std::filesystem::path baselineDist =
            std::filesystem::path(baseline).parent_path().parent_path();
        interleaved::compareAndPrint(
            std::cout, "first desktop frame / baseline game's", rounds,
            [&] { return gameStart(baselineDist); }, [&] { return gameStart(dist); });
    }

    const interleaved::Ratio idle = interleaved::compareAndPrint(
        std::cout, "idle desktop's processor time / bare window at 30 fps", 3, bareWindowIdle,
        [&] { return gameIdle(dist); });
    std::printf("idle: desktop %.1f%% of a core, bare window %.1f%%\n", idle.oursSeconds / 4 * 100,
                idle.anchorSeconds / 4 * 100);
    return 0;
}
