// The real shell in its own process, as a window manager sees it: the
// window's name and size read back with Xlib, its run loop ticking, and
// WM_DELETE_WINDOW ending the process with exit code 0 and no scene end.
// (The loop's schedule, thirty ticks a second, is TickDeadlinesTest's, on a
// stepped clock.)
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool) clash with gtest names.
#include <X11/Xatom.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "harness/ChildWindow.h"
#include "harness/MakeTempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using childwindow::ChildGuard;
using childwindow::ignoreXErrors;
using childwindow::readAll;

unsigned long lastTick(const std::string& out) {
    size_t at = out.rfind("tick ");
    return at == std::string::npos ? 0 : std::strtoul(out.c_str() + at + 5, nullptr, 10);
}

}  // namespace

TEST(ShellProcess, WindowTicksAndCloseRequest) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr) << "needs an X display";
    XSetErrorHandler(ignoreXErrors);
    const std::string folder = harness::makeTempFolder("quorls-shell");
    ASSERT_NE(folder, "");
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
        window = childwindow::findWindow(d, DefaultRootWindow(d), "foundation_shell_app", 2);
        if (window && XGetWindowAttributes(d, window, &attributes) && attributes.width == 320 &&
            attributes.height == 480 && lastTick(readAll(outPath)) > 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(window, 0u) << readAll(outPath).substr(0, 2000) << readAll(folder + "/stderr.txt");
    EXPECT_EQ(attributes.width, 320);
    EXPECT_EQ(attributes.height, 480);
    EXPECT_GT(lastTick(readAll(outPath)), 0u) << "the run loop ticks";
    char* name = nullptr;
    ASSERT_TRUE(XFetchName(d, window, &name)) << "window " << window;
    EXPECT_STREQ(name, "VANTU Simulator v2.1");
    XFree(name);

    // A window manager's close request.
    ASSERT_EQ(childwindow::closeAndWait(d, window, guard, 20), "");
    std::string out = readAll(outPath);
    EXPECT_EQ(out.find("SCENE END"), std::string::npos);
    XCloseDisplay(d);
}
