// For tests that run a program in a child process and look at its window as
// a window manager sees it: finding the window by its class name, reading
// the child's output files, asking it to close and waiting for it to end,
// and cleaning up after a failed assertion. Include it after gtest and the game's headers: Xlib's
// macros (None, Bool, Status) clash with names there.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace childwindow {

// Other tests' windows come and go while the tree is walked: a window that
// vanished answers an X error, which must not end this process.
inline int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// SFML names its windows' class after the executable.
inline bool hasClassName(Display* d, Window w, const std::string& name) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    bool match = hint.res_name && name == hint.res_name;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return match;
}

// The first window below `parent`, down to `depth` levels, whose class is `name`; 0 if none.
inline Window findWindow(Display* d, Window parent, const std::string& name, int depth) {
    Window root, ignored;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, parent, &root, &ignored, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        if (hasClassName(d, children[i], name)) found = children[i];
        if (!found && depth > 0) found = findWindow(d, children[i], name, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the child ended within `seconds`; its status in `status`.
inline bool waitForExit(pid_t pid, int& status, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Ends the child if a failed assertion leaves it running, and removes the
// test's folder either way.
struct ChildGuard {
    pid_t pid = -1;
    std::string folder;
    bool reaped = false;
    ~ChildGuard() {
        if (pid > 0 && !reaped) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::error_code error;
        if (!folder.empty()) std::filesystem::remove_all(folder, error);
    }
};

// Asks `window` to close as a window manager's close button does
// (WM_DELETE_WINDOW), waits up to `seconds` for the guarded child to end and
// answers how it ended: "" for exit code 0, else what happened instead.
inline std::string closeAndWait(Display* d, Window window, ChildGuard& guard, double seconds) {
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
    guard.reaped = waitForExit(guard.pid, status, seconds);
    if (!guard.reaped) return "no exit after WM_DELETE_WINDOW";
    if (!WIFEXITED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return "exit code " + std::to_string(WEXITSTATUS(status));
    return "";
}

}  // namespace childwindow
