// The application shell: OrvexAppDelegate launches the program on an SFML
// window (320 x 480 until the program sets its size), then runs one frame
// tick per 1/30 s: window events into the keyboard and mouse, input
// manager, program update, render, present, end-of-frame flag clearing.
// The process entry (main) lives in platform/LinuxEntry.cpp, outside the
// orvex library, and hands ORVEXFRAMEWORK_GETPROGRAM to the shell.
// Tests drive the same shell tick by tick (tests/harness/Harness.h).
#pragma once

#include <SFML/Window/Event.hpp>
#include <cstdint>
#include <deque>
#include <vector>

namespace Orvex {
class Program;
class Window;
}  // namespace Orvex

// Supplied by the game: creates the one program on its first call.
Orvex::Program* ORVEXFRAMEWORK_GETPROGRAM();

// Toggles full screen (the argument is not used: each call toggles). The
// transition runs at the start of the next tick, as the window system's
// own callbacks would.
void ORVEX_OSX_FORCE_FULLSCREEN(bool);

class OrvexAppDelegate {
public:
    using ProgramProvider = Orvex::Program* (*)();

    // The program is obtained from `provider` at launch.
    explicit OrvexAppDelegate(ProgramProvider provider);
    // Drives a program made by the caller (tests' small programs).
    explicit OrvexAppDelegate(Orvex::Program* program);
    ~OrvexAppDelegate();

    void applicationDidFinishLaunching();
    void renderMainWindow();  // one frame tick
    [[noreturn]] void windowShouldClose();
    void startFullscreen();
    void windowWillEnterFullScreen();
    void windowDidEnterFullScreen();
    void windowWillExitFullScreen();
    void windowDidExitFullScreen();

    // Launches, then ticks on fixed 1/30 s deadlines (a late tick fires once
    // for every deadline it missed) until the process exits. Never returns
    // while the window is open.
    int run();

    // Events handled by the next tick after the window's own, as if the
    // window had delivered them (the test harness feeds keys and mouse here).
    void queueEvent(const sf::Event& e) { injected.push_back(e); }
    // When on, every tick reads the whole frame back before presenting it.
    void setFrameCapture(bool on) { captureFrames = on; }
    // Pixel (x, y) from the top left of the last captured frame, 0xAARRGGBB;
    // 0 outside it or before any capture.
    uint32_t capturedPixel(int x, int y) const;
    int capturedWidth() const { return captureWidth; }
    int capturedHeight() const { return captureHeight; }

    Orvex::Program* getProgram() { return program; }
    Orvex::Window* getWindow() { return sfmlWindow; }
    bool isInitialized() const { return initialized; }
    bool hasEnded() const { return windowEnded; }
    unsigned long tickCount() const { return ticks; }
    bool isNativeFullscreen() const { return nativeFullscreen; }

    // The delegate that launched last (OSX_ORVEX_DELEGATE).
    static OrvexAppDelegate* current();

private:
    void handleEvent(const sf::Event& e);
    void runPendingFullscreen();
    void captureFrame();

    ProgramProvider provider = nullptr;
    Orvex::Program* program = nullptr;
    Orvex::Window* sfmlWindow = nullptr;
    bool initialized = false;
    bool firstRun = true;
    bool windowEnded = false;
    bool fullscreenToggleRequested = false;
    bool nativeFullscreen = false;
    bool captureFrames = false;
    unsigned long ticks = 0;
    std::deque<sf::Event> injected;
    std::vector<uint8_t> capture;
    int captureWidth = 0;
    int captureHeight = 0;

    friend void ORVEX_OSX_FORCE_FULLSCREEN(bool);
};

// The tick interval: 1/30 computed in single precision, widened to double.
constexpr double ORVEX_TICK_INTERVAL = static_cast<double>(1.0f / 30.0f);
