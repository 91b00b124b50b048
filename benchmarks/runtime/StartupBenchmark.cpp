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

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../InterleavedRatio.h"

// Last: Xlib's macros (None, Status) clash with the names of the others.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

const char kMinimalWindowFlag[] = "--minimal-window";
const char kBareWindowFlag[] = "--bare-window-30fps";
const char kBareWindowMarker[] = "bare window shown\n";
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 480;
// The bare window's clear colour, which neither the game's black frame nor
// its loading screen shows.
constexpr unsigned char kAnchorRed = 0x20, kAnchorGreen = 0x80, kAnchorBlue = 0xC0;
constexpr double kFixedLoadingTicks = 4.0 / 30.0;
constexpr double kGiveUpSeconds = 10.0;

std::string selfPath;

// A game folder of its own for one start: a copy of `distFolder` without
// saved files. Removed with the object.
struct FreshGameFolder {
    std::filesystem::path root;

    explicit FreshGameFolder(const std::filesystem::path& distFolder) {
        char pattern[] = "/tmp/quorls-start-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a game folder in /tmp");
        root = pattern;
        std::filesystem::copy(distFolder, root, std::filesystem::copy_options::recursive);
        std::error_code ignored;
        std::filesystem::remove(root / "dat" / "o_o.ini", ignored);
        std::filesystem::remove(root / "quorls" / "readme.ini", ignored);
    }
    ~FreshGameFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

// The screen's pixels where a centred 320 x 480 window lies (the game
// centres its window; SFML centres a new one), read from the root window.
class Screen {
public:
    Screen() : display(XOpenDisplay(nullptr)) {
        if (!display) return;
        const int screen = DefaultScreen(display);
        x = (DisplayWidth(display, screen) - kWindowWidth) / 2;
        y = (DisplayHeight(display, screen) - kWindowHeight) / 2;
    }
    ~Screen() {
        if (display) XCloseDisplay(display);
    }
    bool open() const { return display != nullptr; }

    // Red, green and blue at (px, py) of the window's area.
    void pixel(int px, int py, unsigned char rgb[3]) const {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x + px, y + py, 1, 1,
                                  AllPlanes, ZPixmap);
        const unsigned long value = image ? XGetPixel(image, 0, 0) : 0;
        if (image) XDestroyImage(image);
        rgb[0] = (unsigned char)(value >> 16);
        rgb[1] = (unsigned char)(value >> 8);
        rgb[2] = (unsigned char)value;
    }

private:
    Display* display;
    int x = 0, y = 0;
};

Screen& screen() {
    static Screen s;
    return s;
}

// The desktop's frame: its cyan top bar and white page, where every
// loading frame is black.
bool showsDesktop() {
    unsigned char bar[3], page[3];
    screen().pixel(10, 4, bar);
    screen().pixel(5, 400, page);
    return bar[0] < 0x80 && bar[1] > 0xC0 && bar[2] > 0xC0 && page[0] > 0xC0 && page[1] > 0xC0 &&
           page[2] > 0xC0;
}

bool showsBareWindow() {
    unsigned char rgb[3];
    screen().pixel(kWindowWidth / 2, kWindowHeight / 2, rgb);
    return rgb[0] == kAnchorRed && rgb[1] == kAnchorGreen && rgb[2] == kAnchorBlue;
}

// Starts `command` with standard output to `outputFile` and OpenAL Soft's
// null output; 0 when it could not start.
pid_t start(std::vector<std::string> command, const std::string& outputFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    setenv("ALSOFT_DRIVERS", "null", 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool stillRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

// Seconds from starting `command` until `shown` answers true (checked about
// every half millisecond); negative when the program ends or times out first.
// With `keep`, the program is left running and its id given back.
double secondsUntilShown(const std::vector<std::string>& command, const std::string& outputFile,
                         bool (*shown)(), pid_t* keep = nullptr) {
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = start(command, outputFile);
    if (!pid) return -1;
    double seconds = -1;
    for (;;) {
        const double now =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (shown()) {
            seconds = now;
            break;
        }
        if (now > kGiveUpSeconds || !stillRunning(pid)) break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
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
    return secondsUntilShown({(fresh.root / "quorls" / "quorls").string()},
                             (fresh.root / "output.txt").string(), showsDesktop);
}

double bareWindowStart() {
    const std::string output = std::filesystem::temp_directory_path() / "quorls-bare-window.txt";
    return secondsUntilShown({selfPath, kMinimalWindowFlag}, output, showsBareWindow);
}

// User and system processor seconds the process has used so far.
double processorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    // Fields 3 to 13 come first; utime and stime are the 14th and 15th.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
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
    return idleProcessorSeconds({(fresh.root / "quorls" / "quorls").string()},
                                (fresh.root / "output.txt").string(), showsDesktop);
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
    char resolved[4096];
    const ssize_t length = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    selfPath = length > 0 ? std::string(resolved, size_t(length)) : "/proc/self/exe";
    if (!screen().open()) {
        std::fprintf(stderr, "no X display: run it under xvfb-run\n");
        return 1;
    }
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
