// Frames of the desktop while a script app floods it (the apps of the flood
// test, harness/ScriptFloods.h), each beside the plain desktop's frames,
// interleaved: the output floods with standard output a file (the harness's
// capture) or a pipe read at 1 MB/s, the drawing floods with Mesa's
// software renderer when run under Xvfb. Frames are stepped as fast as they
// go (no frame-rate limit), so the figures say how many a second the
// machine could show; force quit is timed from the tap on the title bar to
// the desktop back, against the 2 s a player should wait at most.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/script_flood_benchmark [NAME ...]
// (names pick some of the apps; all of them without).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "../HarnessBenchmarkMain.h"
#include "../InterleavedRatio.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "harness/OsTestSupport.h"
#include "harness/ScriptFloods.h"

namespace {

constexpr int SAMPLE_FRAMES = 15;
constexpr int ROUNDS = 5;

// 64 KiB every 64 ms, until the pipe is closed.
void readSlowly(int fd) {
    char chunk[65536];
    while (read(fd, chunk, sizeof chunk) > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(64));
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> picked(argv + 1, argv + argc);
    harnessbenchmark::DescriptorBuffer buffer(dup(STDOUT_FILENO));
    std::ostream results(&buffer);
    int slow[2];
    if (pipe(slow) != 0) return 1;
    std::thread reader(readSlowly, slow[0]);
    {
        harness::Options options;
        options.captureFrames = false;
        harness::Harness h(&ORVEXFRAMEWORK_GETPROGRAM, options);
        ostest::launchToIdleDesktop(h);
        h.tick(5);
        for (const floods::Flood& flood : floods::scriptFloods()) {
            const bool wanted =
                picked.empty() || std::find(picked.begin(), picked.end(), flood.name) != picked.end();
            if (!wanted) continue;
            std::vector<double> quits;
            auto desktop = [&h] {
                return interleaved::wallSeconds([&h] { h.tick(SAMPLE_FRAMES); });
            };
            // The app launched and past its first frames (untimed), its
            // frames timed, then force quit timed.
            auto flooding = [&h, &flood, &quits, &slow]() -> double {
                if (!launch(h, flood)) return -1;
                int file = -1;
                if (flood.pipe) {
                    std::fflush(stdout);
                    file = dup(STDOUT_FILENO);
                    dup2(slow[1], STDOUT_FILENO);
                }
                h.tick(3);
                const double seconds =
                    interleaved::wallSeconds([&h] { h.tick(SAMPLE_FRAMES); });
                quits.push_back(interleaved::wallSeconds([&h] {
                    ostest::tapCell(h, 10, -2);
                    ostest::tapCell(h, 8, 23);
                    for (int i = 0; i < 100 && VANTUINSTANCE->currentApp != nullptr; ++i) h.tick();
                }));
                if (flood.pipe) {
                    std::fflush(stdout);
                    dup2(file, STDOUT_FILENO);
                    close(file);
                }
                return VANTUINSTANCE->currentApp == nullptr ? seconds : -1;
            };
            const interleaved::Ratio r = interleaved::compareAndPrint(
                results, "frame of " + flood.name + (flood.pipe ? " (pipe)" : " (file)") +
                             " / desktop frame",
                ROUNDS, desktop, flooding);
            char line[256];
            std::snprintf(line, sizeof line,
                          "  %s: %.1f frames a second (desktop %.1f); force quit %.0f ms "
                          "(median of %zu)\n",
                          flood.name.c_str(), r.oursSeconds > 0 ? SAMPLE_FRAMES / r.oursSeconds : 0,
                          r.anchorSeconds > 0 ? SAMPLE_FRAMES / r.anchorSeconds : 0,
                          interleaved::median(quits) * 1e3, quits.size());
            results << line << std::flush;
            interleaved::print(results, [&] {
                interleaved::Ratio q;
                q.name = "force quit of " + flood.name + " / 2 s";
                q.anchorSeconds = 2.0;
                q.oursSeconds = interleaved::median(quits);
                q.rounds = (int)quits.size();
                return q;
            }());
        }
    }
    close(slow[1]);
    reader.join();
    return 0;
}
