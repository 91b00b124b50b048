// What an app left open and untouched costs: the processor time of the game
// (all its threads) over 10 s on its idle desktop, and with each built-in app
// open and left alone (the launcher on its main menu, the art app, the
// jukebox, the sharing app on its keypad, and the still script app TONES of
// the game folder), beside a bare window that clears and shows itself 30
// times a second (this program again). Both run at once over the same
// seconds, side by side on the screen; each round starts both anew, the game
// from a fresh copy of build/dist, and the app is opened by a tap on its
// desktop button sent to the game's window. The figure is the median of the
// rounds' ratios. Run under xvfb-run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/idle_apps_benchmark [ROUNDS]
// With QUORLS_IDLE_GAME naming another build's game executable
// (<build>/dist/quorls/quorls), that game is measured instead.
#include <epoxy/gl.h>
#include <SFML/Window.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../InterleavedRatio.h"
#include "GameOnScreen.h"

namespace {

using onscreen::screen;

const char kBareWindowFlag[] = "--bare-window-30fps";
constexpr unsigned char kAnchorRed = 0x20, kAnchorGreen = 0x80, kAnchorBlue = 0xC0;
constexpr double kGiveUpSeconds = 10.0;
constexpr int kMeasuredSeconds = 10;
// After the app opened: its first frames, and the game's log settled.
constexpr int kSettleSeconds = 2;
constexpr int kLeastRounds = 3;

std::string selfPath;

// What is left open: a desktop button (its place in the list of the game
// folder's desktop: the three built-ins, QUORLS.VANTU and TONES.vantu, by
// lower-cased name), or the desktop itself (-1).
struct OpenApp {
    const char* name;
    int entry;
};
const OpenApp kOpenApps[] = {
    // clang-format off
    {"desktop", -1},
    {"launcher on its main menu", 2},
    {"art app", 0},
    {"jukebox", 1},
    {"sharing app on its keypad", 3},
    {"still script app (TONES)", 4},
    // clang-format on
};

// The bare window lies at the screen's top left, clear of the game's centred one.
bool showsBareWindow() {
    unsigned char rgb[3];
    screen().screenPixel(onscreen::kWindowWidth / 2, onscreen::kWindowHeight / 2, rgb);
    return rgb[0] == kAnchorRed && rgb[1] == kAnchorGreen && rgb[2] == kAnchorBlue;
}

// Window pixel at the middle of app-area cell (col, row).
int cellX(int col) { return 10 * col + 5; }
int cellY(int row) { return 30 + 10 * row + 5; }

// A pixel of the first desktop button's face, clear of its label: every app
// shows another colour there.
unsigned long facePixel() {
    unsigned char rgb[3];
    screen().pixel(cellX(20), cellY(4), rgb);
    return (unsigned long)rgb[0] << 16 | (unsigned long)rgb[1] << 8 | rgb[2];
}

// Taps the desktop button of entry `entry` and waits until the desktop is
// gone; false when it stays.
bool openApp(int entry) {
    const unsigned long desktopFace = facePixel();
    if (!screen().tap(cellX(10), cellY(3 + 7 * entry), std::chrono::milliseconds(100)))
        return false;
    const auto tapped = std::chrono::steady_clock::now();
    while (facePixel() == desktopFace) {
        if (std::chrono::steady_clock::now() - tapped > std::chrono::seconds(2)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

struct Round {
    double game = -1, bare = -1;  // processor seconds over the measured time
};

// One round: the bare window and the game started together, the app opened,
// then both processes' processor time over the same seconds.
Round idleRound(const std::filesystem::path& dist, const OpenApp& app) {
    Round round;
    onscreen::FreshGameFolder fresh(dist);
    const auto started = std::chrono::steady_clock::now();
    const pid_t bare =
        onscreen::start({selfPath, kBareWindowFlag}, (fresh.root / "bare-window.txt").string());
    const pid_t game = onscreen::start({fresh.game()}, fresh.output());
    const bool up =
        bare && game &&
        onscreen::secondsUntil(bare, started, showsBareWindow, kGiveUpSeconds) >= 0 &&
        onscreen::secondsUntil(game, started, onscreen::showsDesktop, kGiveUpSeconds) >= 0;
    // The desktop takes taps from its fifth frame on.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (up && (app.entry < 0 || openApp(app.entry))) {
        std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
        const double game0 = onscreen::processorSeconds(game);
        const double bare0 = onscreen::processorSeconds(bare);
        std::this_thread::sleep_for(std::chrono::seconds(kMeasuredSeconds));
        const double game1 = onscreen::processorSeconds(game);
        const double bare1 = onscreen::processorSeconds(bare);
        if (game0 >= 0 && bare0 >= 0 && onscreen::stillRunning(game)) {
            round.game = game1 - game0;
            round.bare = bare1 - bare0;
        }
    }
    if (game) onscreen::stop(game);
    if (bare) onscreen::stop(bare);
    // Both windows are gone from the screen before the next round looks at it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return round;
}

sf::ContextSettings gameContext() { return sf::ContextSettings(24, 0, 0, 2, 0); }

// The anchor: the game's window clearing and showing itself 30 times a
// second, nothing else, at the screen's top left.
int showBareWindowAt30() {
    sf::Window window(sf::VideoMode(onscreen::kWindowWidth, onscreen::kWindowHeight), "bare",
                      sf::Style::Titlebar | sf::Style::Close, gameContext());
    window.setPosition(sf::Vector2i(0, 0));
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / 30));
    auto deadline = std::chrono::steady_clock::now() + interval;
    for (;;) {
        std::this_thread::sleep_until(deadline);
        deadline += interval;
        sf::Event e;
        while (window.pollEvent(e)) {
        }
        glClearColor(kAnchorRed / 255.0f, kAnchorGreen / 255.0f, kAnchorBlue / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.display();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kBareWindowFlag) == 0) return showBareWindowAt30();
    selfPath = onscreen::selfOnScreen();
    if (selfPath.empty()) return 1;
    const int rounds = std::max(kLeastRounds, argc > 1 ? std::atoi(argv[1]) : kLeastRounds);
    const char* other = std::getenv("QUORLS_IDLE_GAME");
    const std::filesystem::path dist =
        other ? std::filesystem::path(other).parent_path().parent_path()
              : std::filesystem::path(QUORLS_GAME_DIR).parent_path();
    std::printf(
        "idle: processor time over %d s, the game (%s) and a bare 30-frame window at "
        "once, %d rounds\n",
        kMeasuredSeconds, dist.c_str(), rounds);
    std::fflush(stdout);
    for (const OpenApp& app : kOpenApps) {
        std::vector<double> ratios, games, bares;
        int failed = 0;
        for (int i = 0; i < rounds; ++i) {
            const Round r = idleRound(dist, app);
            if (r.game < 0 || r.bare <= 0) {
                ++failed;
                continue;
            }
            ratios.push_back(r.game / r.bare);
            games.push_back(r.game);
            bares.push_back(r.bare);
        }
        const double game = interleaved::median(games), bare = interleaved::median(bares);
        std::printf(
            "ratio idle %s / bare window at 30 fps: %.3f (ours %.1f%% of a core, anchor %.1f%%; "
            "median of %zu rounds' ratios, both at once%s; load %s)\n",
            app.name, interleaved::median(ratios), game / kMeasuredSeconds * 100,
            bare / kMeasuredSeconds * 100, ratios.size(),
            failed ? (", " + std::to_string(failed) + " rounds failed").c_str() : "",
            interleaved::machineLoad().c_str());
        std::fflush(stdout);
    }
    return 0;
}
