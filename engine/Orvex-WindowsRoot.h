// Orvex::WindowsRoot: a portable frame loop without a run-loop timer. It
// opens its own small window, begins the program, and then runs frames
// paced by the window's frame-rate limit until the window closes. The
// shipped program runs on the shell (Orvex-Main-OSX.h) instead.
#pragma once

namespace Orvex {

class Program;
class Window;

class WindowsRoot {
public:
    WindowsRoot() {}
    ~WindowsRoot();
    void go(Program* program);

private:
    bool frame();  // false once the loop must stop
    Program* program = nullptr;
    Window* window = nullptr;
};

}  // namespace Orvex
