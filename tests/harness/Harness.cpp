// Frame-stepping test harness (see Harness.h).
#include "harness/Harness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Orvex-Functions.h"
#include "Orvex-KeyboardInput.h"
#include "Orvex-Program.h"
#include "Orvex-Quicky.h"
#include "Orvex-WallTime.h"
#include "harness/MakeTempFolder.h"
#include "platform/LinuxWindow.h"

namespace fs = std::filesystem;

namespace harness {

namespace {

// A file that cannot be opened and an offset at or past the end both give an empty string, so
// callers cannot tell a missing file from one with nothing new in it.
std::string readFrom(const std::string& path, long offset) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    in.seekg(offset);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

long sizeOf(const std::string& path) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<long>(size);
}

// Keeps the last limit bytes: with a limit of 4000, a text of 4100 bytes loses its first 100.
std::string tail(const std::string& text, size_t limit) {
    return text.size() <= limit ? text : text.substr(text.size() - limit);
}

// The stepped clock: a fixed start, one frame interval a tick.
long long steppedTicks = 0;
// The time is worked out afresh from the tick count rather than added up, so rounding to the
// clock's own unit does not build up over a long run. Tick 0 is the clock's epoch.
std::chrono::steady_clock::time_point steppedNow() {
    const auto interval = std::chrono::duration<double>(ORVEX_TICK_INTERVAL);
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval *
                                                                        double(steppedTicks)));
}

// Only the first character counts: "1" and "10" keep the folders, while "0", "true" and an unset
// variable do not.
bool keepFolders() {
    const char* keep = std::getenv("QUORLS_KEEP_HARNESS");
    return keep && *keep == '1';
}

// The game may end the process inside a tick (its own exits); the live
// harness's folder is then removed at exit, but only by the process that made
// it, never by a forked child that still shares it with its parent.
std::string liveRoot;
pid_t liveRootOwner = 0;

void removeLiveRootAtExit() {
    // The destructor empties liveRoot, so after an ordinary end this handler finds nothing to do.
    if (liveRoot.empty() || liveRootOwner != getpid() || keepFolders()) return;
    // The error_code overload reports a failure instead of throwing; an exception leaving an exit
    // handler would terminate the process.
    std::error_code error;
    fs::remove_all(liveRoot, error);
}

// While the game's output is captured, gtest's own failure reports land in
// the capture file as well, which a harness shared by a whole suite never
// replays: each failure is also written straight to the real output.
class FailureEcho : public ::testing::EmptyTestEventListener {
public:
    // The descriptor is borrowed: stopCapture deletes this listener first and closes the
    // descriptor afterwards.
    explicit FailureEcho(int realOutput) : fd(realOutput) {}
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed()) return;
        const std::string text =
            std::string(result.file_name() ? result.file_name() : "unknown file") + ":" +
            std::to_string(result.line_number()) + ": Failure\n" + result.message() + "\n";
        // A direct write to the descriptor goes round stdout's buffer, which leads to the capture
        // file at this time.
        if (write(fd, text.data(), text.size()) < 0) return;  // nowhere else to say it
    }

private:
    int fd;
};

}  // namespace

Harness::Harness(Orvex::Program* program, Options opts)
    : options(std::move(opts)), shellDelegate(new OrvexAppDelegate(program)) {
    // The folders come first because startCapture opens outFile and errFile, whose paths are set
    // there. If this throws, the destructor does not run, and neither the clock nor the output has
    // been changed yet.
    prepareFolders();
    fixWallTime();
    startCapture();
}

Harness::Harness(OrvexAppDelegate::ProgramProvider provider, Options opts)
    : options(std::move(opts)), shellDelegate(new OrvexAppDelegate(provider)) {
    prepareFolders();
    fixWallTime();
    startCapture();
}

Harness::~Harness() {
    // Later harnesses must not reach this program through the shortcuts.
    if (Orvex::__quickyProgram && Orvex::__quickyProgram == shellDelegate->getProgram()) {
        // The shortcut is cleared only when it points at this harness's own program, and before
        // the delegate that answers getProgram is destroyed.
        Orvex::Quicky_SetProgram(nullptr);
    }
    // The delegate goes while the output is still captured, so what its teardown prints can appear
    // in the replay that stopCapture makes.
    shellDelegate.reset();
    Orvex::clearStartSeed();
    Orvex::setSteadyClock(nullptr);
    // This must come before the folder is removed, since the replay reads the capture files inside
    // rootDir.
    stopCapture();
    if (!keepFolders()) {
        std::error_code error;
        fs::remove_all(rootDir, error);
    }
    liveRoot.clear();
}

void Harness::fixWallTime() {
    if (options.seed) Orvex::setStartSeed(*options.seed);
    if (options.steppedClock) {
        // Each harness with a stepped clock starts from the same instant, whatever number of ticks
        // an earlier one ran.
        steppedTicks = 0;
        Orvex::setSteadyClock(&steppedNow);
    }
}

void Harness::prepareFolders() {
    rootDir = makeTempFolder("quorls-harness");
    // No folder of another's to fall back on (the destructor removes
    // rootDir): the case fails, on the exception gtest reports.
    if (rootDir.empty()) throw std::runtime_error("harness: cannot make a temporary folder");
    // The static makes the registration happen once in the process, however many harnesses are
    // built.
    static const bool registered = std::atexit(removeLiveRootAtExit) == 0;
    (void)registered;
    liveRoot = rootDir;
    liveRootOwner = getpid();
    gameDir = rootDir + "/" + options.gameName;
    // With gameName "Demo" this is rootDir/Demo/Demo. Only the path is used here; no file is made
    // under that name.
    exePath = gameDir + "/" + options.gameName;
    fs::create_directories(gameDir + "/VANTU");
    std::error_code error;
    if (!options.resourcesDir.empty() && fs::exists(options.resourcesDir)) {
        // The resources are linked, not copied. Removing rootDir later deletes the link and leaves
        // the folder it points to alone.
        fs::create_directory_symlink(options.resourcesDir, gameDir + "/Resources", error);
    } else {
        fs::create_directories(gameDir + "/Resources");
    }
    Orvex::setApplicationPath(exePath);
    outFile = rootDir + "/stdout.txt";
    errFile = rootDir + "/stderr.txt";
}

void Harness::startCapture() {
    if (!options.captureOutput) return;
    // Text still in the buffers belongs to the time before the capture; without these flushes it
    // would end up in the capture files.
    std::fflush(stdout);
    std::fflush(stderr);
    int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Capture needs both files. If one cannot be opened, the other is closed and the output stays
    // where it was.
    if (out < 0 || err < 0) {
        if (out >= 0) close(out);
        if (err >= 0) close(err);
        return;
    }
    savedOut = dup(1);
    savedErr = dup(2);
    dup2(out, 1);
    dup2(err, 2);
    // Descriptors 1 and 2 now refer to the files themselves, so the first ones are no longer
    // needed.
    close(out);
    close(err);
    // gtest owns a listener once it is appended; stopCapture has to take it back with Release
    // before deleting it.
    failureEcho = new FailureEcho(savedOut);
    ::testing::UnitTest::GetInstance()->listeners().Append(failureEcho);
}

void Harness::stopCapture() {
    // A negative savedOut means no capture is in force, which also makes a second call harmless.
    if (savedOut < 0) return;
    delete ::testing::UnitTest::GetInstance()->listeners().Release(failureEcho);
    failureEcho = nullptr;
    // Flushed while descriptors 1 and 2 still lead to the files, so the last buffered text is
    // captured and can be replayed below.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    savedOut = savedErr = -1;
    if (::testing::Test::HasFailure()) {
        std::string out = tail(readFrom(outFile, 0), 4000);
        std::string err = tail(readFrom(errFile, 0), 2000);
        std::printf("---- harness standard output (tail) ----\n");
        // Written by length, because captured output may hold zero bytes that would cut a "%s"
        // short.
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::printf("\n---- harness standard error (tail) ----\n");
        std::fwrite(err.data(), 1, err.size(), stdout);
        std::printf("\n");
        std::fflush(stdout);
    }
}

// Missing parent folders are made and an existing file is replaced. The path must be relative:
// joining an absolute one would drop gameDir.
void Harness::writeFile(const std::string& relative, const std::string& content) {
    fs::path path = fs::path(gameDir) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string Harness::readFile(const std::string& relative) const {
    return readFrom((fs::path(gameDir) / relative).string(), 0);
}

void Harness::launch() {
    if (shellDelegate->isInitialized()) return;
    // The path is set again because another harness built since this one's constructor will have
    // put its own there.
    Orvex::setApplicationPath(exePath);
    shellDelegate->applicationDidFinishLaunching();
    shellDelegate->setFrameCapture(options.captureFrames);
    Orvex::Window* window = shellDelegate->getWindow();
    if (window && !options.realTime) window->setFramerateLimit(0);
}

// The clock moves on after the frame is drawn. From a fresh clock, tick(3) draws at 0, 1 and 2
// intervals and leaves it at 3; afterTick already sees the later time. tick(0) only launches.
void Harness::tick(int n) {
    launch();
    for (int i = 0; i < n; ++i) {
        shellDelegate->renderMainWindow();
        ++steppedTicks;
        if (afterTick) afterTick();
    }
}

void Harness::queueKey(sf::Keyboard::Key key, bool pressed) {
    sf::Event e;
    e.type = pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    e.key.code = key;
    // The event's fields are not set by its construction, so the modifiers are cleared by hand. A
    // key event therefore reports no modifier, even after a press of Shift was queued.
    e.key.alt = e.key.control = e.key.shift = e.key.system = false;
    shellDelegate->queueEvent(e);
}

void Harness::pressKey(int virtualKey) {
    sf::Keyboard::Key key = Orvex::virtualKeyToSfKey(virtualKey);
    // KeyCount stands for a virtual key without a counterpart; such a key is dropped without an
    // event.
    if (key != sf::Keyboard::KeyCount) queueKey(key, true);
}

void Harness::releaseKey(int virtualKey) {
    sf::Keyboard::Key key = Orvex::virtualKeyToSfKey(virtualKey);
    if (key != sf::Keyboard::KeyCount) queueKey(key, false);
}

void Harness::tapKey(int virtualKey) {
    pressKey(virtualKey);
    releaseKey(virtualKey);
}

void Harness::pressKey(sf::Keyboard::Key key) { queueKey(key, true); }
void Harness::releaseKey(sf::Keyboard::Key key) { queueKey(key, false); }

void Harness::tapKey(sf::Keyboard::Key key) {
    queueKey(key, true);
    queueKey(key, false);
}

void Harness::moveMouse(int x, int y) {
    // The window must exist before it can be given the pointer's position, hence the launch, which
    // does nothing once the program is running.
    launch();
    mouseX = x;
    mouseY = y;
    if (Orvex::Window* window = shellDelegate->getWindow()) window->setScriptedPointer(x, y);
    sf::Event e;
    e.type = sf::Event::MouseMoved;
    e.mouseMove.x = x;
    e.mouseMove.y = y;
    shellDelegate->queueEvent(e);
}

void Harness::queueMouseButton(int button, bool pressed) {
    sf::Event e;
    e.type = pressed ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
    e.mouseButton.button = static_cast<sf::Mouse::Button>(button);
    // A button event carries the position of the last moveMouse, so the pointer has to be moved
    // before the button is pressed, as click does.
    e.mouseButton.x = mouseX;
    e.mouseButton.y = mouseY;
    shellDelegate->queueEvent(e);
}

void Harness::pressMouse(int button) { queueMouseButton(button, true); }
void Harness::releaseMouse(int button) { queueMouseButton(button, false); }

void Harness::click(int x, int y, int button) {
    moveMouse(x, y);
    pressMouse(button);
    releaseMouse(button);
}

void Harness::markOutput() {
    // Without the flush, text printed earlier but still buffered would count as new. If the file
    // then holds 120 bytes, outputSinceMark reads from byte 120 on.
    std::fflush(stdout);
    outMark = sizeOf(outFile);
    errMark = sizeOf(errFile);
}

std::string Harness::outputSinceMark() {
    std::fflush(stdout);
    return readFrom(outFile, outMark);
}

std::string Harness::errorsSinceMark() {
    std::fflush(stderr);
    return readFrom(errFile, errMark);
}

std::string Harness::output() {
    std::fflush(stdout);
    return readFrom(outFile, 0);
}

std::string Harness::outputFrom(long offset) {
    std::fflush(stdout);
    return readFrom(outFile, offset);
}

}  // namespace harness
