// Script apps that flood the game, each run through the real shell in a
// child process of its own (one program a process), frames stepped: prints
// that alternate a line that fits with one that does not, into a file and
// behind a pipe read at 1 MB/s, and draws that cover the screen many times
// over. Counted, never timed: the bytes each frame writes stay within the
// output allowance (16 KiB a frame, a burst of 256 KiB, every line charged
// and the notice once a frame), the pixels each frame's script draws cover
// stay within the fill allowance (what 30 clears of the 320 x 480 app layer
// cost), an app drawing within it is drawn whole, and force quit shows its
// dialog in the frame of the tap and the desktop within two frames of YES.
// How fast those frames are: benchmarks/runtime/script_flood_benchmark.cpp.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Orvex-DrawSubmission.h"
#include "Orvex-SpriteBatch.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "harness/OsTestSupport.h"
#include "harness/ScriptFloods.h"

namespace {

using floods::app;
using floods::Flood;
using floods::pixelsInside;
using ostest::cellColours;

constexpr long long RATE = 16 * 1024;
constexpr long long BURST = 256 * 1024;
const std::string DROPPING =
    "script output over its allowance: dropping its lines until the allowance refills\n";
const std::string DROPPING_DRAWS =
    "script drawing over its allowance: dropping its draws until the next frame\n";
// What thirty clears cover: the fill allowance is what they cost.
constexpr long long FILL_PIXELS = 30LL * 320 * 480;
constexpr int FRAMES = 30;

// Everything the batches draw in a frame.
std::vector<Orvex::BatchVertex> uploaded;
long long framePixels = 0;

void hear(const char* what, const void* bytes, size_t size) {
    const std::string name = what;
    if (name == "batch vertices") {
        const auto* v = static_cast<const Orvex::BatchVertex*>(bytes);
        uploaded.assign(v, v + size / sizeof(Orvex::BatchVertex));
    } else if (name == "batch draw") {
        const auto* draw = static_cast<const Orvex::BatchDrawRecord*>(bytes);
        for (int i = 0; i + 3 <= draw->vertexCount && i + 3 <= (int)uploaded.size(); i += 3)
            framePixels += pixelsInside(&uploaded[(size_t)i]);
    }
}

// What the child saw: per frame (after the one that launched the app) the
// bytes written to the file and the pixels drawn, each beyond what the
// shell writes and draws in a frame of an app that does nothing.
struct Report {
    std::vector<long long> bytes, pixels, notices, drawNotices;
    long long framesToDesktop = -1;
    long long differingPixels = -1;  // against the reference's frame
    long long shellBytes = 0;        // the game's own log of a frame
    long long goesOn = 0;            // the app still running, no notification up
    long long dialogShown = 0;       // the force-quit dialog up in the frame of the tap
    long long desktopShown = 0;      // the desktop drawn within two frames of YES
};

long long occurrences(const std::string& text, const std::string& what) {
    long long n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

long long outputSize() {
    std::fflush(stdout);
    struct stat about {};
    return fstat(STDOUT_FILENO, &about) == 0 ? (long long)about.st_size : -1;
}

// Runs in the child: the desktop, a quiet app (what the shell alone draws
// around an app), the reference, then the flood.
Report runFlood(const Flood& flood, int dataPipe) {
    Report report;
    harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM);
    ostest::launchToIdleDesktop(h);
    const std::string desktopButton = cellColours(h, 10, 4);
    Orvex::draw_submission_listener = &hear;
    auto launch = [&h](const std::string& name, const std::string& source) {
        h.writeFile("VANTU/" + name, source);
        VANTUINSTANCE->refreshApplicationList();
        const bool tapped = ostest::tapDesktopEntry(h, name);
        std::filesystem::remove(h.gameFolder() + "/VANTU/" + name);
        VANTUINSTANCE->refreshApplicationList();
        return tapped && VANTUINSTANCE->currentApp != nullptr;
    };
    auto frame = [&h] {
        framePixels = 0;
        h.tick();
        return framePixels;
    };
    auto quit = [&h] {
        VANTUINSTANCE->currentApp->_EXIT();
        h.tick(2);
    };
    // The quiet app draws the cell that most floods change each frame.
    if (!launch("quiet.vantu", app(floods::CELL))) return report;
    frame();
    long long size = outputSize();
    const long long shellPixels = frame();
    const long long shellBytes = outputSize() - size;
    report.shellBytes = shellBytes;
    quit();
    std::vector<uint32_t> shown;
    if (!flood.reference.empty()) {
        if (!launch("reference.vantu", app(flood.reference))) return report;
        h.tick(2);
        for (int y = 30; y < 480; ++y)
            for (int x = 0; x < 320; ++x) shown.push_back(h.pixel(x, y));
        quit();
    }
    if (!launch(flood.name + ".vantu", app(flood.run))) return report;
    int fileOut = -1;
    if (flood.pipe) {
        std::fflush(stdout);
        fileOut = dup(STDOUT_FILENO);
        dup2(dataPipe, STDOUT_FILENO);
    }
    size = outputSize();
    // The harness's capture file, opened again for reading.
    const int captured = flood.pipe ? -1 : open("/proc/self/fd/1", O_RDONLY);
    for (int i = 0; i < FRAMES; ++i) {
        report.pixels.push_back(frame() - shellPixels);
        // What goes into the pipe is counted by its reader.
        const long long now = flood.pipe ? size : outputSize();
        std::string written((size_t)(now - size), '\0');
        if (!written.empty() &&
            pread(captured, written.data(), written.size(), size) != (ssize_t)written.size())
            return report;
        report.bytes.push_back(flood.pipe ? 0 : now - size - shellBytes);
        report.notices.push_back(occurrences(written, DROPPING));
        report.drawNotices.push_back(occurrences(written, DROPPING_DRAWS));
        size = now;
    }
    if (captured >= 0) close(captured);
    report.goesOn = VANTUINSTANCE->currentApp != nullptr && VANTUINSTANCE->dialogState == 0;
    if (flood.pipe) {
        std::fflush(stdout);
        dup2(fileOut, STDOUT_FILENO);
        close(fileOut);
        close(dataPipe);
    }
    if (!shown.empty()) {
        report.differingPixels = 0;
        for (int y = 30; y < 480; ++y)
            for (int x = 0; x < 320; ++x)
                report.differingPixels += !floods::inCell(x, y) &&
                                          h.pixel(x, y) != shown[(size_t)(y - 30) * 320 + x];
    }
    // The title bar: the dialog in that frame, its box in the dialogs' grey;
    // then YES, and the desktop's first button within two frames. An app
    // stopped by its budget shows the notification instead, and its OK.
    h.tick(3);
    if (VANTUINSTANCE->dialogState == 2) {
        report.dialogShown = cellColours(h, 5, 13) == "7";
        ostest::tapCell(h, 15, 22);
    } else {
        ostest::tapCell(h, 10, -2);
        report.dialogShown = VANTUINSTANCE->dialogState == 1 && cellColours(h, 5, 13) == "7";
        ostest::tapCell(h, 8, 23);
    }
    for (int i = 1; i <= 10; ++i) {
        if (VANTUINSTANCE->currentApp == nullptr) {
            report.framesToDesktop = i;
            break;
        }
        h.tick();
    }
    if (report.framesToDesktop == 1) h.tick();
    report.desktopShown = report.framesToDesktop >= 1 && report.framesToDesktop <= 2 &&
                          cellColours(h, 10, 4) == desktopButton;
    Orvex::draw_submission_listener = nullptr;
    return report;
}

bool writeAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = write(fd, at, size);
        if (put <= 0) return false;
        at += put;
        size -= (size_t)put;
    }
    return true;
}

bool readAll(int fd, void* data, size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got <= 0) return false;
        at += got;
        size -= (size_t)got;
    }
    return true;
}

// The flood in a child; its report comes back through a pipe, and what it
// writes to the data pipe is read here at 1 MB/s and counted.
int lastStatus = 0;

bool runInChild(const Flood& flood, Report& report, std::string& piped) {
    int data[2], back[2];
    if (pipe(data) != 0 || pipe(back) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(data[0]);
        close(back[0]);
        // A child whose frames wait on the pipe for ever ends with this
        // process (at the entry's time-out at the latest), however slow a
        // good run is.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const Report r = runFlood(flood, data[1]);
        close(data[1]);
        const long long head[7] = {(long long)r.bytes.size(), r.framesToDesktop,
                                   r.differingPixels, r.shellBytes, r.goesOn, r.dialogShown,
                                   r.desktopShown};
        bool sent = writeAll(back[1], head, sizeof head);
        for (const std::vector<long long>* figures :
             {&r.bytes, &r.pixels, &r.notices, &r.drawNotices})
            sent = sent && writeAll(back[1], figures->data(), figures->size() * sizeof(long long));
        std::fflush(stdout);
        _exit(sent ? 0 : 4);  // gtest's own ending is the parent's
    }
    close(data[1]);
    close(back[1]);
    piped.clear();
    char chunk[65536];
    for (;;) {  // 64 KiB every 64 ms
        const ssize_t got = read(data[0], chunk, sizeof chunk);
        if (got <= 0) break;
        piped.append(chunk, (size_t)got);
        std::this_thread::sleep_for(std::chrono::milliseconds(64));
    }
    close(data[0]);
    long long head[7] = {};
    bool received = readAll(back[0], head, sizeof head) && head[0] >= 0 && head[0] <= FRAMES;
    if (received) {
        report.framesToDesktop = head[1];
        report.differingPixels = head[2];
        report.shellBytes = head[3];
        report.goesOn = head[4];
        report.dialogShown = head[5];
        report.desktopShown = head[6];
        for (std::vector<long long>* figures :
             {&report.bytes, &report.pixels, &report.notices, &report.drawNotices}) {
            figures->resize((size_t)head[0]);
            received = received &&
                       readAll(back[0], figures->data(), figures->size() * sizeof(long long));
        }
    }
    close(back[0]);
    int status = 0;
    waitpid(child, &status, 0);
    lastStatus = status;
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Under load the X server now and then refuses a connection, and the window
// library aborts: such a child, which reported nothing, runs again.
bool runFloodInChild(const Flood& flood, Report& report, std::string& piped) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (runInChild(flood, report, piped)) return true;
        if (!WIFSIGNALED(lastStatus) || WTERMSIG(lastStatus) != SIGABRT || !report.bytes.empty())
            break;
    }
    ADD_FAILURE() << "the child ended with status " << lastStatus;
    return false;
}

// The benchmark's apps, and three at the allowances' edges: thirty clears
// are the whole fill allowance, taken to the last unit (the quiet frame's
// cell, which they do not draw, taken off); triangles below the app layer
// put nothing on it and are charged nothing; an app that spends its output
// before it over-draws has the drawing's line dropped with its own lines.
std::vector<Flood> testedFloods() {
    std::vector<Flood> all = floods::scriptFloods();
    Flood anchor = floods::honestAnchor();
    anchor.drawnWhole = FILL_PIXELS - floods::CELL_PIXELS;
    all.push_back(anchor);
    all.push_back({"below",
                   floods::CELL + "for i = 1, 13000 do TRIANGLE(-1e5, 500, 1e5, 500, 0, 1e5) end",
                   false, false, 0, ""});
    all.push_back({"outputfirst",
                   "for i = 1, 300 do print(string.rep('o', 1023)) end\n"
                   "COLOR(3, 6 + pulse % 2) for i = 1, 31 do CLEAR() end",
                   false, false, FILL_PIXELS - floods::CELL_PIXELS, ""});
    return all;
}

TEST(ScriptFloods, FloodingAppsStayWithinTheirAllowancesAndForceQuitWorks) {
    for (const Flood& flood : testedFloods()) {
        SCOPED_TRACE(flood.name);
        Report report;
        std::string piped;
        ASSERT_TRUE(runFloodInChild(flood, report, piped)) << "the child did not report";
        ASSERT_EQ(report.bytes.size(), (size_t)FRAMES);
        // Every window of frames: the burst (the most a frame starts with),
        // a refill a frame after its first, and the one notice that may
        // overdraw the allowance: every line is charged, the notice too.
        const long long notice = (long long)DROPPING.size();
        for (size_t from = 0; from < report.bytes.size() && !flood.pipe; ++from) {
            long long written = 0;
            for (size_t to = from; to < report.bytes.size(); ++to) {
                written += report.bytes[to];
                ASSERT_LE(written, BURST + (long long)(to - from) * RATE + notice)
                    << "frames " << from << " to " << to;
            }
        }
        if (flood.pipe) {
            const long long bytes = (long long)piped.size() - FRAMES * report.shellBytes;
            EXPECT_LE(bytes, BURST + (FRAMES - 1) * RATE + notice);
            EXPECT_GT(bytes, FRAMES * RATE / 2) << "the app's lines reached the pipe";
            EXPECT_LE(occurrences(piped, DROPPING), FRAMES);
        }
        // Each once a frame at most; the drawing's whenever draws were dropped.
        for (size_t f = 0; f < report.notices.size(); ++f) {
            EXPECT_LE(report.notices[f], 1) << "frame " << f;
            if (!flood.pipe) {
                EXPECT_EQ(report.drawNotices[f], flood.overDraws ? 1 : 0) << "frame " << f;
            }
        }
        for (size_t f = 0; f < report.pixels.size(); ++f) {
            EXPECT_LE(report.pixels[f], FILL_PIXELS) << "frame " << f;
            if (flood.drawnWhole) {
                EXPECT_EQ(report.pixels[f], flood.drawnWhole) << "frame " << f;
            }
        }
        if (!flood.reference.empty()) {
            EXPECT_EQ(report.differingPixels, 0);
        }
        EXPECT_EQ(report.goesOn, flood.spendsItsBudget ? 0 : 1)
            << (flood.spendsItsBudget ? "the app went on" : "the app did not go on");
        EXPECT_EQ(report.dialogShown, 1) << "no force-quit dialog in the frame of the tap";
        EXPECT_GE(report.framesToDesktop, 1) << "force quit did not bring the desktop back";
        EXPECT_EQ(report.desktopShown, 1) << "no desktop within two frames of YES";
    }
}

}  // namespace
