// The shell's frame tick driven through the harness: first black frame
// (and the first frame shown in the window), scene switch on the second
// tick, events into the devices, end-of-frame clearing, the
// missing-renderer report, the closed-window path, a full-screen round trip
// that keeps drawing working, and what the window manager is asked on the
// way.
#include <gtest/gtest.h>

#include <cstdio>

#include "Orvex-Functions.h"
#include "Orvex-Main-OSX.h"
#include "Orvex-Texture.h"
#include "TinyProgram.h"
#include "harness/Harness.h"
#include "platform/LinuxWindow.h"
// Xlib last: its macros (None, Bool, Status) clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

using K = sf::Keyboard;

namespace {

const uint32_t BLACK = 0xFF000000u;
const uint32_t RED = 0xFFFF0000u;

}  // namespace

TEST(Shell, FirstTickDrawsOneBlackFrameAndTheSceneBeginsOnTheSecond) {
    tiny::TinyProgram program;
    harness::Harness h(&program);
    h.launch();
    EXPECT_EQ(program.getScene(), nullptr);
    h.tick();
    EXPECT_TRUE(program.frames.empty());  // no update on the first tick
    EXPECT_EQ(program.scene0->begins, 0);
    EXPECT_EQ(h.pixel(160, 240), BLACK);
    EXPECT_EQ(h.pixel(0, 0), BLACK);
    h.tick();
    EXPECT_EQ(program.frames.size(), 1u);
    EXPECT_EQ(program.scene0->begins, 1);
    EXPECT_EQ(program.scene0->updates, 1);
    EXPECT_EQ(h.pixel(160, 240), RED);
    EXPECT_EQ(h.frameWidth(), 320);
    EXPECT_EQ(h.frameHeight(), 480);
}

TEST(Shell, ProgramBeginsOnTheEngineDrawingState) {
    struct Recording : tiny::TinyProgram {
        tiny::DrawingState atBegin;
        void begin() override {
            atBegin = tiny::DrawingState::current();
            tiny::TinyProgram::begin();
        }
    } program;
    harness::Harness h(&program);
    h.launch();
    EXPECT_TRUE(program.atBegin.isEngineStateFor(320, 480));
}

// What the program starts before the window (the game's files decoding)
// already finds the application's place, and no window yet.
TEST(Shell, ProgramsWindowlessWorkRunsOnceBeforeTheWindowAndAfterThePathIsSet) {
    struct Recording : tiny::TinyProgram {
        int calls = 0;
        bool windowThen = true, begunThen = true;  // begin makes the input manager
        std::string pathThen;
        void beforeWindow() override {
            ++calls;
            windowThen = OrvexAppDelegate::current()->getWindow() != nullptr;
            begunThen = getInputManager() != nullptr;
            pathThen = Orvex::getApplicationPath();
        }
    } program;
    harness::Harness h(&program);
    h.launch();
    h.tick(2);
    EXPECT_EQ(program.calls, 1);
    EXPECT_FALSE(program.windowThen);
    EXPECT_FALSE(program.begunThen);
    EXPECT_EQ(program.pathThen, h.executablePath());
}

TEST(Shell, KeyFlagsHoldForTheFrameOfTheEventAndAreClearedAfter) {
    tiny::TinyProgram program;
    harness::Harness h(&program);
    h.tick(2);
    h.tapKey(65);  // pressed and released between two ticks
    h.tick();
    h.pressKey(K::A);
    h.tick(2);
    h.releaseKey(65);
    h.tick();
    ASSERT_EQ(program.frames.size(), 5u);
    const bool expected[4][3] = {
        // pressed, down, released
        {true, false, true},
        {true, true, false},
        {false, true, false},
        {false, false, true},
    };
    for (int i = 0; i < 4; ++i) {
        const tiny::Frame& f = program.frames[i + 1];
        EXPECT_EQ(f.keyAPressed, expected[i][0]) << "frame " << i;
        EXPECT_EQ(f.keyADown, expected[i][1]) << "frame " << i;
        EXPECT_EQ(f.keyAReleased, expected[i][2]) << "frame " << i;
    }
}

TEST(Shell, EventsForADisabledDeviceAreDroppedNotQueued) {
    tiny::TinyProgram program;
    program.enableKeyboard = false;
    harness::Harness h(&program);
    h.tick(2);
    h.pressKey(65);
    h.tick();
    program.getInputManager()->setReceiveKeyboardUpdates(true);
    h.tick();
    EXPECT_FALSE(program.frames.back().keyADown);
    EXPECT_FALSE(program.frames.back().keyAPressed);
}

TEST(Shell, MouseClickAndPolledPosition) {
    tiny::TinyProgram program;
    harness::Harness h(&program);
    h.tick(2);
    h.click(100, 200);
    // The pointer moves on before the tick, with no event: the position the
    // program sees is the one polled in update, not the button event's.
    h.shell().getWindow()->setScriptedPointer(150, 250);
    h.tick();
    EXPECT_TRUE(program.frames.back().buttonPressed);
    EXPECT_EQ(program.frames.back().mouseX, 150);
    EXPECT_EQ(program.frames.back().mouseY, 250);
    h.tick();
    EXPECT_FALSE(program.frames.back().buttonPressed);
    EXPECT_NE(h.outputSinceMark().find("release!"), std::string::npos);
}

TEST(Shell, ProgramWithoutRendererIsReportedEveryTick) {
    tiny::TinyProgram program;
    program.makeRenderer = false;
    harness::Harness h(&program);
    h.tick();
    h.markOutput();
    h.tick(2);
    std::string out = h.outputSinceMark();
    std::string line = "FATAL Orvex-Main-OSX:";
    size_t first = out.find(line);
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find(line, first + 1), std::string::npos);
    EXPECT_NE(out.find(" -- Program has no Renderer! ... Dying.\n"), std::string::npos);
    EXPECT_TRUE(program.frames.empty());
}

TEST(Shell, ClosedWindowEndsTheSceneOnceAndRunsNoMoreFrames) {
    tiny::TinyProgram program;
    harness::Harness h(&program);
    h.tick(3);
    h.shell().getWindow()->close();
    h.tick(3);
    EXPECT_EQ(program.scene0->ends, 1);
    EXPECT_EQ(program.scene0->updates, 2);
    EXPECT_TRUE(h.shell().hasEnded());
}

TEST(Shell, ClosedEventExitsAtOnceWithCodeZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The shell alone: the process ends before any cleanup could run.
            tiny::TinyProgram program;
            OrvexAppDelegate shell(&program);
            shell.applicationDidFinishLaunching();
            shell.renderMainWindow();
            shell.renderMainWindow();
            // Words before the close, so that an exit before it fails.
            std::fprintf(stderr, "the close event comes\n");
            sf::Event closed;
            closed.type = sf::Event::Closed;
            shell.queueEvent(closed);
            shell.renderMainWindow();
            std::abort();  // not reached
        },
        ::testing::ExitedWithCode(0), "the close event comes");
}

// Draws a green quad from a vertex-array object made in begin, so the test
// sees whether the object (and its context) survived.
struct QuadProgram : tiny::TinyProgram {
    unsigned vao = 0;
    unsigned vbo = 0;
    Orvex::RenderTarget target;

    void begin() override {
        tiny::TinyProgram::begin();
        const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        vao = Orvex::GL::GenVertexArray();
        Orvex::GL::BindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, nullptr);
        Orvex::GL::BindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        target.initialize(renderer, 64, 64);
    }

    void render() override {
        // Left half: the quad; right half: cleared through the render target.
        renderer->setVirtualRenderTarget(Orvex::VirtualRenderTarget(0, 0, 160, 480, 160, 480));
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glColor4f(0, 1, 0, 1);
        Orvex::GL::BindVertexArray(vao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        Orvex::GL::BindVertexArray(0);
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        target.bind();
        glViewport(0, 0, 64, 64);
        glScissor(0, 0, 64, 64);
        tiny::fill(0, 0, 1);
        Orvex::removeBind();
        renderer->setVirtualRenderTarget(Orvex::VirtualRenderTarget(160, 0, 160, 480, 160, 480));
        GLint framebuffer = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        targetBoundAfterRemove = framebuffer;
        unsigned char texel[4] = {0, 0, 0, 0};
        glBindTexture(GL_TEXTURE_2D, target.getTexture()->getTexture());
        std::vector<unsigned char> pixels(64 * 64 * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        for (int i = 0; i < 4; ++i) texel[i] = pixels[i];
        targetTexelBlue = texel[2] == 255 && texel[0] == 0;
        tiny::fill(1, 1, 0);
    }

    int targetBoundAfterRemove = -1;
    bool targetTexelBlue = false;
};

// The window's pixel as the X server shows it (0xRRGGBB), read on a
// connection of the test's own; the shown frame reaches the server on the
// window's connection in its own time, so the look waits for want: up to 10 s,
// far past what a loaded machine takes, since it ends as soon as want is seen.
unsigned long shownPixel(Orvex::Program& program, int x, int y, unsigned long want) {
    std::unique_ptr<Display, int (*)(Display*)> d(XOpenDisplay(nullptr), XCloseDisplay);
    if (!d) return ~0ul;
    unsigned long pixel = ~0ul;
    for (int look = 0; look < 2000 && pixel != want; ++look) {
        if (look > 0) usleep(5000);
        XImage* image = XGetImage(d.get(), program.getSFMLWindow()->getSystemHandle(), x, y, 1, 1,
                                  AllPlanes, ZPixmap);
        if (!image) return ~0ul;
        pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
    }
    return pixel;
}

// The first frame, drawn before any scene begins, is shown in the window.
TEST(Shell, TheFirstFrameIsShown) {
    QuadProgram program;
    harness::Harness h(&program);
    h.tick();
    ASSERT_EQ(h.pixel(80, 240), 0xFF00FF00u);
    EXPECT_EQ(shownPixel(program, 80, 240, 0x00FF00), 0x00FF00u);
}

TEST(Shell, FullScreenRoundTripKeepsDrawingWorking) {
    QuadProgram program;
    harness::Harness h(&program);
    h.tick(2);
    ASSERT_TRUE(Orvex::OpenGL2());
    ASSERT_TRUE(program.target.isAvailable());
    EXPECT_EQ(h.pixel(80, 240), 0xFF00FF00u);
    EXPECT_EQ(h.pixel(240, 240), 0xFFFFFF00u);
    EXPECT_TRUE(program.targetTexelBlue);
    unsigned generation = Orvex::GL::ContextGeneration();

    // The game's full-screen key: the flag, the window re-created in
    // full-screen style at the desktop size, then the toggle.
    Orvex::Point<int> desktop = program.getRenderer()->getScreenSize();
    Orvex::Renderer::setFullscreen(!Orvex::Renderer::getFullscreen());
    program.getSFMLWindow()->create(sf::VideoMode(desktop.x, desktop.y, 32), "quorls",
                                    sf::Style::Fullscreen, sf::ContextSettings(0, 0, 0, 2, 0));
    ORVEX_OSX_FORCE_FULLSCREEN(true);
    h.markOutput();
    h.tick();
    EXPECT_TRUE(h.shell().isNativeFullscreen());
    EXPECT_TRUE(Orvex::Renderer::getFullscreen());
    EXPECT_EQ(program.getRenderer()->getDisplaySize().x, desktop.x);
    EXPECT_EQ(program.getRenderer()->getDisplaySize().y, desktop.y);
    std::string log = h.errorsSinceMark();
    EXPECT_NE(log.find("windowWillEnterFullScreen:\n"), std::string::npos) << log;
    EXPECT_NE(log.find("windowDidEnterFullScreen:\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Set size to " + std::to_string(desktop.x) + ", " +
                       std::to_string(desktop.y) + "\n"),
              std::string::npos)
        << log;
    h.tick();
    EXPECT_EQ(h.frameWidth(), desktop.x);
    EXPECT_EQ(h.pixel(80, 240), 0xFF00FF00u);  // targets stay at the top left

    // The key again: only the toggle.
    Orvex::Renderer::setFullscreen(!Orvex::Renderer::getFullscreen());
    ORVEX_OSX_FORCE_FULLSCREEN(false);
    h.markOutput();
    h.tick(2);
    EXPECT_FALSE(h.shell().isNativeFullscreen());
    EXPECT_FALSE(Orvex::Renderer::getFullscreen());
    EXPECT_EQ(program.getRenderer()->getDisplaySize().x, 320);
    EXPECT_EQ(program.getRenderer()->getDisplaySize().y, 480);
    log = h.errorsSinceMark();
    EXPECT_NE(log.find("windowWillExitFullScreen:\n"), std::string::npos) << log;
    EXPECT_NE(log.find("windowDidExitFullScreen:\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Set size to 320, 480\n"), std::string::npos) << log;
    EXPECT_EQ(h.frameWidth(), 320);
    EXPECT_EQ(h.frameHeight(), 480);
    EXPECT_EQ(h.pixel(80, 240), 0xFF00FF00u);
    EXPECT_EQ(h.pixel(240, 240), 0xFFFFFF00u);
    EXPECT_TRUE(program.targetTexelBlue);
    EXPECT_EQ(program.targetBoundAfterRemove, 0);
    EXPECT_EQ(Orvex::GL::ContextGeneration(), generation);  // one context throughout
    sf::Vector2i at = program.getSFMLWindow()->getPosition();
    EXPECT_EQ(at.x, (desktop.x - 320) / 2);
    EXPECT_EQ(at.y, (desktop.y - 480) / 2);
}

TEST(Shell, HarnessFolders) {
    tiny::TinyProgram program;
    harness::Harness h(&program);
    EXPECT_EQ(Orvex::GoUpFoldersResource("readme.ini", 0), h.gameFolder() + "/readme.ini");
    EXPECT_EQ(Orvex::GoUpFoldersResource("dat/o_o.ini", 1), h.root() + "/dat/o_o.ini");
    EXPECT_EQ(Orvex::BundleResource(std::string("GRAPHICS/x.png")),
              h.gameFolder() + "/Resources/GRAPHICS/x.png");
    h.writeFile("VANTU/A.VANTU", "print(1)");
    EXPECT_EQ(h.readFile("VANTU/A.VANTU"), "print(1)");
}

// The window manager is asked on the way in and out: one _NET_WM_STATE
// request to the root window each time, adding full screen, then removing
// it. The test listens on the root as a window manager would.
TEST(Shell, FullScreenIsAskedOfTheWindowManagerOnceEachWay) {
    tiny::TinyProgram program;
    harness::Harness h(&program);
    h.tick(2);
    std::unique_ptr<Display, int (*)(Display*)> wm(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_NE(wm, nullptr) << "needs an X display";
    XSelectInput(wm.get(), DefaultRootWindow(wm.get()), SubstructureNotifyMask);
    XSync(wm.get(), False);
    const Atom state = XInternAtom(wm.get(), "_NET_WM_STATE", False);
    const long fullscreen = long(XInternAtom(wm.get(), "_NET_WM_STATE_FULLSCREEN", False));
    const ::Window window = program.getSFMLWindow()->getSystemHandle();
    // The state requests heard, waiting (up to 10 s) for as many as expected
    // (another connection's requests reach the server in their own time).
    auto requests = [&](size_t expected) {
        std::vector<std::string> heard;
        for (int look = 0; look < 2000 && heard.size() < expected; ++look) {
            if (look > 0) usleep(5000);
            XSync(wm.get(), False);
            while (XPending(wm.get())) {
                XEvent event;
                XNextEvent(wm.get(), &event);
                const XClientMessageEvent& m = event.xclient;
                if (event.type != ClientMessage || m.message_type != state) continue;
                std::string what = m.window == window ? "ours" : "another window's";
                what += m.format != 32     ? " of another format"
                        : m.data.l[0] == 1 ? " add"
                        : m.data.l[0] == 0 ? " remove"
                                           : " of another action";
                what += m.data.l[1] == fullscreen ? " full screen" : " another state";
                heard.push_back(what);
            }
        }
        return heard;
    };
    using Heard = std::vector<std::string>;

    // The game's full-screen key, as in the round trip above.
    Orvex::Point<int> desktop = program.getRenderer()->getScreenSize();
    Orvex::Renderer::setFullscreen(!Orvex::Renderer::getFullscreen());
    program.getSFMLWindow()->create(sf::VideoMode(desktop.x, desktop.y, 32), "quorls",
                                    sf::Style::Fullscreen, sf::ContextSettings(0, 0, 0, 2, 0));
    ORVEX_OSX_FORCE_FULLSCREEN(true);
    h.tick(2);
    EXPECT_EQ(requests(1), Heard{"ours add full screen"});

    Orvex::Renderer::setFullscreen(!Orvex::Renderer::getFullscreen());
    ORVEX_OSX_FORCE_FULLSCREEN(false);
    h.tick(2);
    EXPECT_EQ(requests(1), Heard{"ours remove full screen"});
}
