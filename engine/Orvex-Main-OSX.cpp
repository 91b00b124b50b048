// The application shell (see Orvex-Main-OSX.h): launch, the frame tick, the
// close request and the full-screen transitions, on the Linux layer's
// window. The run loop keeps fixed 1/30 s deadlines (Orvex-TickDeadlines.h);
// a late tick fires once for all the deadlines it missed, as a repeating
// run-loop timer does, and display() waits out the frame-rate limit.
#include "Orvex-Main-OSX.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "Orvex-GL.h"
#include "Orvex-InputManager.h"
#include "Orvex-Program.h"
#include "Orvex-Renderer.h"
#include "Orvex-Scene.h"
#include "Orvex-TickDeadlines.h"
#include "platform/LinuxLog.h"
#include "platform/LinuxWindow.h"

namespace {

// Lets the free function below reach the running shell. It is set at launch and cleared by the
// destructor of the delegate it points to.
OrvexAppDelegate* OSX_ORVEX_DELEGATE = nullptr;

const unsigned WINDOW_WIDTH = 320;
const unsigned WINDOW_HEIGHT = 480;

}  // namespace

// The argument is ignored: a call requests a switch to the other state, whichever is current.
void ORVEX_OSX_FORCE_FULLSCREEN(bool) {
    if (OSX_ORVEX_DELEGATE) OSX_ORVEX_DELEGATE->startFullscreen();
}

OrvexAppDelegate::OrvexAppDelegate(ProgramProvider programProvider) : provider(programProvider) {}

OrvexAppDelegate::OrvexAppDelegate(Orvex::Program* drivenProgram) : program(drivenProgram) {}

// The global is cleared only if it still points here, since a later launch may have replaced it.
// The program is not deleted, but it must let go of the window before the window is destroyed; a
// different window it may hold is left in place.
OrvexAppDelegate::~OrvexAppDelegate() {
    Orvex::NSLog("SHOOG ZOODS\n");
    if (OSX_ORVEX_DELEGATE == this) OSX_ORVEX_DELEGATE = nullptr;
    if (program && program->getSFMLWindow() == sfmlWindow) program->setSFMLWindow(nullptr);
    delete sfmlWindow;
}

OrvexAppDelegate* OrvexAppDelegate::current() { return OSX_ORVEX_DELEGATE; }

void OrvexAppDelegate::applicationDidFinishLaunching() {
    if (initialized) return;
    OSX_ORVEX_DELEGATE = this;
    // The program first, so that what it starts without a window overlaps
    // the making of the window.
    if (!program && provider) program = provider();
    // Runs before any window or GL context has been created by this shell, so it is no place for
    // GL calls.
    if (program) program->beforeWindow();

    sfmlWindow = new Orvex::Window({Orvex::GL::ApplyDrawingState, Orvex::GL::ContextRecreated});
    // Asks for 24 depth bits, no stencil, no antialiasing and OpenGL 2.0.
    sf::ContextSettings settings(24, 0, 0, 2, 0);
    sfmlWindow->create(sf::VideoMode(WINDOW_WIDTH, WINDOW_HEIGHT), "VANTU Simulator v2.1",
                       sf::Style::Titlebar | sf::Style::Close, settings);
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    Orvex::Point<int> at = Orvex::Renderer::centredPosition(desktop.width, desktop.height,
                                                            WINDOW_WIDTH, WINDOW_HEIGHT);
    sfmlWindow->setPosition(sf::Vector2i(at.x, at.y));

    if (!program) {
        std::fprintf(stderr, "OrvexAppDelegate: no program to run\n");
        return;
    }
    // The window's new context already has the engine's GL state and key
    // repeat off (Orvex::Window::onCreate).
    program->setSFMLWindow(sfmlWindow);
    // The program receives its window before it begins. The initialized flag is set only after
    // both, so a launch without a program leaves it false and run() returns 1.
    program->begin();
    initialized = true;
}

// One tick: apply a pending full-screen switch, take events, update input and then the program,
// draw, show, and end the input frame. The first tick only draws.
void OrvexAppDelegate::renderMainWindow() {
    if (!initialized || windowEnded) return;
    runPendingFullscreen();
    ++ticks;
    Orvex::Renderer* renderer = program->getRenderer();

    // Events stay queued until the second tick. This branch comes before the test for a missing
    // renderer, so it has to check the pointer itself.
    if (firstRun) {
        if (renderer) renderer->resetVirtualRenderTarget();
        Orvex::GL::SetClearColour(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        program->render();
        captureFrame();
        sfmlWindow->display();
        firstRun = false;
        return;
    }

    if (!renderer) {
        std::printf("FATAL %s:%i -- %s\n", "Orvex-Main-OSX", __LINE__,
                    "Program has no Renderer! ... Dying.");
        return;
    }

    sf::Event e;
    while (sfmlWindow->isOpen() && sfmlWindow->pollEvent(e)) handleEvent(e);
    // Each injected event is copied and removed before it is handled, so a handler may append
    // more; those are handled in this same loop, after the window's own events.
    while (!injected.empty()) {
        sf::Event next = injected.front();
        injected.pop_front();
        handleEvent(next);
    }

    // Setting windowEnded makes later ticks return at the top, so the scene's end() is called here
    // just once, and it stops the loop in run().
    if (!sfmlWindow->isOpen()) {
        windowEnded = true;
        if (program->getScene()) program->getScene()->end();
        return;
    }

    Orvex::InputManager* input = program->getInputManager();
    if (input) input->update();
    program->update();
    renderer->resetVirtualRenderTarget();
    // Reset before each draw, so that a skipped display always comes from this frame's render()
    // and not from an earlier one.
    Orvex::Renderer::setFrameUnchanged(false);
    program->render();
    // A frame equal to the one shown was not drawn: the window keeps it.
    if (!Orvex::Renderer::frameUnchanged()) {
        // Must precede display(): swapping the buffers leaves the contents of the back buffer
        // undefined. When the frame is unchanged, the capture keeps the picture last shown.
        captureFrame();
        sfmlWindow->display();
    }

    input = program->getInputManager();
    if (input) input->endFrame();
}

// The input manager sees the event first, because a close request does not return.
void OrvexAppDelegate::handleEvent(const sf::Event& e) {
    Orvex::InputManager* input = program->getInputManager();
    if (input) input->handleWindowEvent(e);
    if (e.type == sf::Event::Closed) windowShouldClose();
}

void OrvexAppDelegate::windowShouldClose() {
    // Ends at once: no scene end, no saving, no static destructors.
    std::fflush(stdout);
    // _exit skips the flushing of stdio buffers, so pending log output would be lost without these
    // flushes.
    std::fflush(stderr);
    _exit(0);
}

// Flips a request that the next tick carries out, so the window is not resized in the middle of a
// frame. Two calls before that tick cancel each other.
void OrvexAppDelegate::startFullscreen() { fullscreenToggleRequested = !fullscreenToggleRequested; }

void OrvexAppDelegate::runPendingFullscreen() {
    if (!fullscreenToggleRequested) return;
    // Cleared before the switch, so that a request made during the transition is kept for the next
    // tick.
    fullscreenToggleRequested = false;
    if (!nativeFullscreen) {
        windowWillEnterFullScreen();
        sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
        sfmlWindow->setFullscreenState(true, desktop.width, desktop.height);
        nativeFullscreen = true;
        windowDidEnterFullScreen();
    } else {
        windowWillExitFullScreen();
        sfmlWindow->setFullscreenState(false, WINDOW_WIDTH, WINDOW_HEIGHT);
        nativeFullscreen = false;
        windowDidExitFullScreen();
    }
}

void OrvexAppDelegate::windowWillEnterFullScreen() { Orvex::NSLog("windowWillEnterFullScreen:"); }

void OrvexAppDelegate::windowWillExitFullScreen() { Orvex::NSLog("windowWillExitFullScreen:"); }

// The window already has the desktop's size here; this tells the renderer to use the same size.
void OrvexAppDelegate::windowDidEnterFullScreen() {
    Orvex::NSLog("windowDidEnterFullScreen:");
    Orvex::Renderer::setFullscreen(true);
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    int w = static_cast<int>(desktop.width);
    int h = static_cast<int>(desktop.height);
    Orvex::NSLog("Set size to %i, %i", w, h);
    if (Orvex::Renderer* renderer = program->getRenderer()) renderer->setDisplaySize(w, h);
}

void OrvexAppDelegate::windowDidExitFullScreen() {
    Orvex::NSLog("windowDidExitFullScreen:");
    Orvex::Renderer::setFullscreen(false);
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    Orvex::NSLog("Set size to %i, %i", 320, 480);
    // Centres the window: on a 1920 by 1080 desktop x is (1920 - 320) / 2 = 800 and y is 300.
    // Halves are cut off by the cast.
    float x = (static_cast<float>(desktop.width) - WINDOW_WIDTH) * 0.5f;
    float y = (static_cast<float>(desktop.height) - WINDOW_HEIGHT) * 0.5f;
    sfmlWindow->setPosition(sf::Vector2i(static_cast<int>(x), static_cast<int>(y)));
    if (Orvex::Renderer* renderer = program->getRenderer()) renderer->setDisplaySize(320, 480);
}

// The first tick comes one interval after the start. Deadlines advance from the previous deadline
// and not from the current time, so small delays do not add up. Time and sleeping come from the
// caller's functions.
void Orvex::runOnTickDeadlines(const std::function<TickClock::time_point()>& now,
                               const std::function<void(TickClock::time_point)>& sleepUntil,
                               const std::function<bool()>& tick) {
    const auto interval = std::chrono::duration_cast<TickClock::duration>(
        std::chrono::duration<double>(ORVEX_TICK_INTERVAL));
    auto deadline = now() + interval;
    for (;;) {
        sleepUntil(deadline);
        if (!tick()) return;
        deadline += interval;
        const auto late = now();
        // Example in units of one interval: the next deadline is 2 but the time is 4.5. The whole
        // part of 2.5 is 2, so the deadline becomes 4; it has passed, so one tick fires at once,
        // and the one after it is due at 5.
        if (deadline <= late) {
            // Late: fire once for all the scheduled times that passed, then
            // keep to the original schedule.
            deadline += ((late - deadline) / interval) * interval;
        }
    }
}

// Answers 1 when the launch did not complete and 0 once the window has ended. The window is tested
// after each tick, so no further sleep follows the last one.
int OrvexAppDelegate::run() {
    applicationDidFinishLaunching();
    if (!initialized) return 1;
    if (windowEnded) return 0;
    using Orvex::TickClock;
    Orvex::runOnTickDeadlines(
        &TickClock::now, [](TickClock::time_point t) { std::this_thread::sleep_until(t); },
        [this] {
            renderMainWindow();
            return !windowEnded;
        });
    return 0;
}

void OrvexAppDelegate::captureFrame() {
    if (!captureFrames || !sfmlWindow) return;
    sf::Vector2u size = sfmlWindow->getSize();
    captureWidth = static_cast<int>(size.x);
    captureHeight = static_cast<int>(size.y);
    // Four bytes per pixel: a 320 by 480 window needs 614,400.
    capture.assign(static_cast<size_t>(captureWidth) * captureHeight * 4, 0);
    GLint framebuffer = 0;
    bool fbo = Orvex::GL::hasFramebufferObjects();
    if (fbo) {
        // GL_BACK exists only in the window's own framebuffer, number 0, so that one is bound for
        // the read and the previous binding is restored afterwards.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        Orvex::GL::BindFramebuffer(0);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, captureWidth, captureHeight, GL_RGBA, GL_UNSIGNED_BYTE, capture.data());
    if (fbo) Orvex::GL::BindFramebuffer(static_cast<unsigned>(framebuffer));
}

// Rows were read from the bottom up, so y is flipped: with a height of 480, y = 0 reads row 479.
// The RGBA bytes are packed as alpha, red, green, blue, which makes opaque red 0xFFFF0000. Outside
// the picture, or before any capture, the answer is 0.
uint32_t OrvexAppDelegate::capturedPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= captureWidth || y >= captureHeight || capture.empty()) return 0;
    size_t row = static_cast<size_t>(captureHeight - 1 - y);
    const uint8_t* p = &capture[(row * captureWidth + x) * 4];
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}
