// The real shell in its own process, as a window manager sees it: the
// window's name and size read back with Xlib, the tick rate over three
// seconds (logged, not asserted), and WM_DELETE_WINDOW ending the process
// with exit code 0 and no scene end.
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool) clash with gtest names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Other tests' windows come and go while the tree is walked: a window that
// vanished answers an X error, which must not end this process.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// SFML names its windows' class after the executable; only this test runs
// the small game, so the class finds its window.
bool isAppWindow(Display* d, Window w) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    bool match = hint.res_name && std::string(hint.res_name) == "foundation_shell_app";
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return match;
}

Window findAppWindow(Display* d, Window parent, int depth) {
    Window root, ignored;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, parent, &root, &ignored, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        if (isAppWindow(d, children[i])) found = children[i];
        if (!found && depth > 0) found = findAppWindow(d, children[i], depth - 1);
    }
    if (children) XFree(children);
    return found;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned long lastTick(const std::string& out) {
    size_t at = out.rfind("tick ");
    return at == std::string::npos ? 0 : std::strtoul(out.c_str() + at + 5, nullptr, 10);
}

// Ends the child if a failed assertion leaves it running, and removes the
// test's folder either way.
struct ChildGuard {
    pid_t pid;
    std::string folder;
    bool reaped = false;
    ~ChildGuard() {
        if (pid > 0 && !reaped) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

bool waitForExit(pid_t pid, int& status, double seconds) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

TEST(ShellProcess, WindowTickRateAndCloseRequest) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr) << "needs an X display";
    XSetErrorHandler(ignoreXErrors);
    std::string folder = std::filesystem::temp_directory_path() / ("quorls-shell-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string outPath = folder + "/stdout.txt";

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen(outPath.c_str(), "w", stdout);
        std::freopen((folder + "/stderr.txt").c_str(), "w", stderr);
        execl(SHELL_APP_PATH, SHELL_APP_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    ChildGuard guard{child, folder};

    // The window appears once begin has sized it.
    Window window = 0;
    XWindowAttributes attributes{};
    auto until = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < until) {
        window = findAppWindow(d, DefaultRootWindow(d), 2);
        if (window && XGetWindowAttributes(d, window, &attributes) && attributes.width == 320 &&
            attributes.height == 480 && lastTick(readAll(outPath)) > 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(window, 0u) << readAll(outPath).substr(0, 2000) << readAll(folder + "/stderr.txt");
    EXPECT_EQ(attributes.width, 320);
    EXPECT_EQ(attributes.height, 480);
    char* name = nullptr;
    ASSERT_TRUE(XFetchName(d, window, &name)) << "window " << window;
    EXPECT_STREQ(name, "VANTU Simulator v2.1");
    XFree(name);

    // Tick rate over three seconds of real time.
    unsigned long before = lastTick(readAll(outPath));
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    unsigned long after = lastTick(readAll(outPath));
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("shell ticks: %lu in %.2f s (%.1f per second)\n", after - before, seconds, (after - before) / seconds);
    ::testing::Test::RecordProperty("ticks_in_3s", static_cast<int>(after - before));
    EXPECT_GT(after, before);

    // A window manager's close request.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &close);
    XFlush(d);

    int status = 0;
    bool exited = waitForExit(child, status, 20);
    guard.reaped = exited;
    ASSERT_TRUE(exited) << "no exit after WM_DELETE_WINDOW";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string out = readAll(outPath);
    EXPECT_EQ(out.find("SCENE END"), std::string::npos);
    XCloseDisplay(d);
}
