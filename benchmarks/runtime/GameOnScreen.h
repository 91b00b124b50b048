// The game run as a player runs it, seen from outside: a fresh copy of the
// game folder for each start, the program started with its standard output
// to a file and OpenAL Soft's null output, its processor time read from
// /proc, its window's pixels read from the X screen (the game centres its
// 320 x 480 window) and taps sent to that window. Shared by the start-up and
// idle benchmarks; run under xvfb-run.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Last: Xlib's macros (None, Status) clash with the names of the others.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace onscreen {

constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 480;
constexpr char kGameTitle[] = "VANTU Simulator v2.1";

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
    std::string game() const { return (root / "quorls" / "quorls").string(); }
    std::string output() const { return (root / "output.txt").string(); }
};

// The X screen: pixels of the root window, and taps on the game's window.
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
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    bool open() const { return display != nullptr; }

    // Red, green and blue at (px, py) of the centred window's area.
    void pixel(int px, int py, unsigned char rgb[3]) const { screenPixel(x + px, y + py, rgb); }

    // Red, green and blue at (sx, sy) of the screen.
    void screenPixel(int sx, int sy, unsigned char rgb[3]) const {
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), sx, sy, 1, 1, AllPlanes, ZPixmap);
        const unsigned long value = image ? XGetPixel(image, 0, 0) : 0;
        if (image) XDestroyImage(image);
        rgb[0] = (unsigned char)(value >> 16);
        rgb[1] = (unsigned char)(value >> 8);
        rgb[2] = (unsigned char)value;
    }

    // A press at (px, py) of the game's window, held `heldFor`, then its
    // release there: the pointer moved there first (the game polls its
    // position every frame). False when no window of the game's title is up.
    bool tap(int px, int py, std::chrono::milliseconds heldFor) {
        const Window window = gameWindow();
        if (!window) return false;
        XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, x + px, y + py);
        button(window, ButtonPress, px, py);
        std::this_thread::sleep_for(heldFor);
        button(window, ButtonRelease, px, py);
        return true;
    }

private:
    Window gameWindow() const {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) && name) {
                if (std::string(name) == kGameTitle) found = children[i];
                XFree(name);
            }
        }
        if (children) XFree(children);
        return found;
    }

    void button(Window window, int type, int px, int py) {
        XEvent event{};
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = px;
        event.xbutton.y = py;
        event.xbutton.x_root = x + px;
        event.xbutton.y_root = y + py;
        event.xbutton.button = Button1;
        event.xbutton.same_screen = True;
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                   &event);
        XFlush(display);
    }

    Display* display;
    int x = 0, y = 0;
};

inline Screen& screen() {
    static Screen s;
    return s;
}

// The desktop's frame: its cyan top bar and white page, where every
// loading frame is black.
inline bool showsDesktop() {
    unsigned char bar[3], page[3];
    screen().pixel(10, 4, bar);
    screen().pixel(5, 400, page);
    return bar[0] < 0x80 && bar[1] > 0xC0 && bar[2] > 0xC0 && page[0] > 0xC0 && page[1] > 0xC0 &&
           page[2] > 0xC0;
}

// This benchmark's own executable (started again as the bare window), or
// "" when there is no X display to show windows on.
inline std::string selfOnScreen() {
    if (!screen().open()) {
        std::fprintf(stderr, "no X display: run it under xvfb-run\n");
        return "";
    }
    char resolved[4096];
    const ssize_t length = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    return length > 0 ? std::string(resolved, size_t(length)) : "/proc/self/exe";
}

// Starts `command` with standard output to `outputFile` and OpenAL Soft's
// null output; 0 when it could not start.
inline pid_t start(std::vector<std::string> command, const std::string& outputFile) {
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

inline void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

inline bool stillRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

// Seconds from `started` until `shown` answers true (checked about every half
// millisecond); negative when the program ends or `giveUpSeconds` pass first.
template <class Shown>
double secondsUntil(pid_t pid, std::chrono::steady_clock::time_point started, Shown&& shown,
                    double giveUpSeconds) {
    for (;;) {
        const double now =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (shown()) return now;
        if (now > giveUpSeconds || !stillRunning(pid)) return -1;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

// User and system processor seconds the process (all its threads) has used
// so far; negative when it cannot be read.
inline double processorSeconds(pid_t pid) {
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

}  // namespace onscreen
