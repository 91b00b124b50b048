// Frames of a script app that floods the game (the apps of the flood test,
// harness/ScriptFloods.h), each beside the frames of an honest app that
// spends the whole fill allowance on 30 clears of the app layer, measured
// in the same run and interleaved: the output floods with standard output
// a file (the harness's capture) or a slow pipe, the drawing
// floods with Mesa's software renderer when run under Xvfb. Frames are
// stepped as fast as they go (no frame-rate limit). Force quit is timed
// from the tap on the title bar to the desktop back, in the honest app's
// frames and against the 2 s a player should wait at most. Every app
// changes one cell each frame, so none rests.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/script_flood_benchmark [NAME ...]
// (names pick some of the apps; all of them without).
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "../HarnessBenchmarkMain.h"
#include "../InterleavedRatio.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "harness/OsTestSupport.h"
#include "harness/ScriptFloods.h"

namespace {

constexpr int SAMPLE_FRAMES = 15;
constexpr int ROUNDS = 5;

// The slow pipe's reader takes 1 MB/s of the game's time: 32 KiB a frame,
// the game's frames being 30 a second. Frames are stepped here faster than
// that, and the output allowance refills by the frame, so a reader paced by
// the wall clock alone would let through less than the allowance does and
// each frame would wait on the pipe (16 KiB a frame at 1 MB/s: 16 ms),
// which the game at its 30 frames never does. Between frames (a launch, a
// frame's own writes past the pipe's buffer) it takes 32 KiB every 32 ms.
class SlowReader {
public:
    explicit SlowReader(int fd) : thread([this, fd] { readAll(fd); }) {}
    ~SlowReader() { thread.join(); }
    void frameStepped() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++frames;
        }
        stepped.notify_one();
    }

private:
    void readAll(int fd) {
        static char chunk[32 * 1024];
        long long seen = 0;
        while (read(fd, chunk, sizeof chunk) > 0) {
            std::unique_lock<std::mutex> lock(mutex);
            stepped.wait_for(lock, std::chrono::milliseconds(32), [&] { return frames > seen; });
            seen = frames;
        }
    }
    std::mutex mutex;
    std::condition_variable stepped;
    long long frames = 0;
    std::thread thread;
};

// `count` frames, each told to the reader.
void stepFrames(harness::Harness& h, SlowReader& reader, int count) {
    for (int i = 0; i < count; ++i) {
        h.tick();
        reader.frameStepped();
    }
}

bool launch(harness::Harness& h, const floods::Flood& flood) {
    const std::string name = flood.name + ".vantu";
    h.writeFile("VANTU/" + name, floods::app(flood.run));
    VANTUINSTANCE->refreshApplicationList();
    const bool tapped = ostest::tapDesktopEntry(h, name);
    std::filesystem::remove(h.gameFolder() + "/VANTU/" + name);
    VANTUINSTANCE->refreshApplicationList();
    return tapped && VANTUINSTANCE->currentApp != nullptr;
}

// The title bar, then YES (or the OK of an app its budget stopped): the
// seconds until the desktop is back.
double forceQuit(harness::Harness& h, SlowReader& reader) {
    return interleaved::wallSeconds([&h, &reader] {
        if (VANTUINSTANCE->dialogState == 2) {
            ostest::tapCell(h, 15, 22);
        } else {
            ostest::tapCell(h, 10, -2);
            ostest::tapCell(h, 8, 23);
        }
        for (int i = 0; i < 100 && VANTUINSTANCE->currentApp != nullptr; ++i)
            stepFrames(h, reader, 1);
    });
}

// One sample of an app: launched and past its first frames (untimed), then
// its frames timed, then force quit timed into `quits`.
double sampleApp(harness::Harness& h, const floods::Flood& flood, int slowPipe, SlowReader& reader,
                 std::vector<double>& quits) {
    if (!launch(h, flood)) return -1;
    int file = -1;
    if (flood.pipe) {
        std::fflush(stdout);
        file = dup(STDOUT_FILENO);
        dup2(slowPipe, STDOUT_FILENO);
    }
    stepFrames(h, reader, 3);
    const double seconds =
        interleaved::wallSeconds([&h, &reader] { stepFrames(h, reader, SAMPLE_FRAMES); });
    quits.push_back(forceQuit(h, reader));
    if (flood.pipe) {
        std::fflush(stdout);
        dup2(file, STDOUT_FILENO);
        close(file);
    }
    return VANTUINSTANCE->currentApp == nullptr ? seconds / SAMPLE_FRAMES : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> picked(argv + 1, argv + argc);
    harnessbenchmark::DescriptorBuffer buffer(dup(STDOUT_FILENO));
    std::ostream results(&buffer);
    int slow[2];
    if (pipe(slow) != 0) return 1;
    SlowReader reader(slow[0]);  // joined once the pipe is closed
    {
        harness::Options options;
        options.captureFrames = false;
        harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM, options);
        ostest::launchToIdleDesktop(h);
        h.tick(5);
        const floods::Flood anchor = floods::honestAnchor();
        for (const floods::Flood& flood : floods::scriptFloods()) {
            const bool wanted =
                picked.empty() || std::find(picked.begin(), picked.end(), flood.name) != picked.end();
            if (!wanted) continue;
            std::vector<double> quits, anchorQuits;
            const interleaved::Ratio r = interleaved::compareAndPrint(
                results,
                "frame of " + flood.name + (flood.pipe ? " (pipe)" : " (file)") +
                    " / frame of 30 clears",
                ROUNDS, [&] { return sampleApp(h, anchor, slow[1], reader, anchorQuits); },
                [&] { return sampleApp(h, flood, slow[1], reader, quits); });
            const double quit = interleaved::median(quits);
            char line[256];
            std::snprintf(line, sizeof line,
                          "  %s: %.1f frames a second (30 clears %.1f); force quit %.0f ms, "
                          "%.1f frames of 30 clears (median of %zu)\n",
                          flood.name.c_str(), r.oursSeconds > 0 ? 1 / r.oursSeconds : 0,
                          r.anchorSeconds > 0 ? 1 / r.anchorSeconds : 0, quit * 1e3,
                          r.anchorSeconds > 0 ? quit / r.anchorSeconds : 0, quits.size());
            results << line << std::flush;
            interleaved::print(results, [&] {
                interleaved::Ratio q;
                q.name = "force quit of " + flood.name + " / 2 s";
                q.anchorSeconds = 2.0;
                q.oursSeconds = quit;
                q.rounds = (int)quits.size();
                return q;
            }());
        }
    }
    close(slow[1]);
    return 0;
}
