// Frame-stepping test harness: runs the real application shell tick by
// tick, without its run-loop timer, in a temporary game folder.
//
//   harness::Harness h(&myProgram);            // or (&ORVEXFRAMEWORK_GETPROGRAM)
//   h.writeFile("readme.ini", "...");          // prepare the game folder (optional)
//   h.launch();                                // window + program begin (tick() launches too)
//   h.tick();                                  // first tick: one black frame, no update
//   h.markOutput();
//   h.tapKey(65);                              // virtual key A, pressed and released
//   h.tick(3);                                 // runs 3 frame ticks
//   EXPECT_NE(h.outputSinceMark().find("..."), std::string::npos);
//   EXPECT_EQ(h.pixel(10, 10), 0xFF000000u);   // last frame, top-left origin, 0xAARRGGBB
//
// For a run that repeats exactly, Options::seed fixes the programs' start
// seed and Options::steppedClock makes their steady clock (the room load's
// and the exchange's time limits) advance one frame interval a tick.
//
// Folders: root()/<game>/<game> is the application path (the file need not
// exist), so BundleResource(n) is gameFolder()/Resources/n (a link to the
// build's resources by default), GoUpFoldersResource(n, 0) is in
// gameFolder() and GoUpFoldersResource(n, 1) in root(). Everything is
// removed when the harness is destroyed (set QUORLS_KEEP_HARNESS=1 to keep).
// Standard output and standard error are captured into files from
// construction to destruction; on a failed test their tails are replayed.
// Events go through the shell's own event handling on the next tick. Ticks
// are not paced (no frame-rate limit) unless Options::realTime is set.
// One harness at a time; a game program made by ORVEXFRAMEWORK_GETPROGRAM
// exists once per process, so drive it from one harness per test executable.
#pragma once

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Orvex-Main-OSX.h"

namespace testing {
class TestEventListener;
}

namespace harness {

struct Options {
    std::string gameName = "quorls";
    // Linked as <game>/Resources; empty for an empty folder.
    std::string resourcesDir =
#ifdef QUORLS_RESOURCES_DIR
        QUORLS_RESOURCES_DIR;
#else
        "";
#endif
    bool captureOutput = true;
    bool captureFrames = true;
    bool realTime = false;         // keep the program's frame-rate limit
    std::optional<unsigned> seed;  // the start seed in place of the time
    bool steppedClock = false;     // the steady clock moves by ticks only
};

class Harness {
public:
    // Throws std::runtime_error when its temporary folder cannot be made.
    explicit Harness(Orvex::Program* program, Options options = Options());
    explicit Harness(OrvexAppDelegate::ProgramProvider provider, Options options = Options());
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    const std::string& root() const { return rootDir; }
    const std::string& gameFolder() const { return gameDir; }
    const std::string& executablePath() const { return exePath; }
    // Writes a file under gameFolder() (relative path), making its folders.
    void writeFile(const std::string& relative, const std::string& content);
    std::string readFile(const std::string& relative) const;

    void launch();
    void tick(int n = 1);
    // Runs after every tick (a recorder's hook); empty for none.
    std::function<void()> afterTick;

    // Keys by virtual-key code (0 and codes without a key are ignored) or SFML key.
    void pressKey(int virtualKey);
    void releaseKey(int virtualKey);
    void tapKey(int virtualKey);  // press and release in the same tick
    void pressKey(sf::Keyboard::Key key);
    void releaseKey(sf::Keyboard::Key key);
    void tapKey(sf::Keyboard::Key key);

    // Mouse in window coordinates. The position also becomes the window's
    // scripted pointer, which the mouse device polls every tick (the real
    // pointer is left alone: parallel tests share one display).
    void moveMouse(int x, int y);
    void pressMouse(int button = 0);
    void releaseMouse(int button = 0);
    void click(int x, int y, int button = 0);

    void markOutput();
    std::string outputSinceMark();        // standard output since the mark
    std::string errorsSinceMark();        // standard error since the mark
    std::string output();                 // all standard output so far
    std::string outputFrom(long offset);  // standard output from a byte offset on

    // Last frame drawn, top-left origin, 0xAARRGGBB.
    uint32_t pixel(int x, int y) const { return shellDelegate->capturedPixel(x, y); }
    int frameWidth() const { return shellDelegate->capturedWidth(); }
    int frameHeight() const { return shellDelegate->capturedHeight(); }

    OrvexAppDelegate& shell() { return *shellDelegate; }
    Orvex::Program* program() { return shellDelegate->getProgram(); }

private:
    void fixWallTime();
    void prepareFolders();
    void startCapture();
    void stopCapture();
    void queueKey(sf::Keyboard::Key key, bool pressed);
    void queueMouseButton(int button, bool pressed);

    Options options;
    std::unique_ptr<OrvexAppDelegate> shellDelegate;
    std::string rootDir;
    std::string gameDir;
    std::string exePath;
    std::string outFile;
    std::string errFile;
    int savedOut = -1;
    int savedErr = -1;
    ::testing::TestEventListener* failureEcho = nullptr;  // while capturing
    long outMark = 0;
    long errMark = 0;
    int mouseX = 0;
    int mouseY = 0;
};

}  // namespace harness
