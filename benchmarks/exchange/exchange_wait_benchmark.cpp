// Frame time of the real program while the save exchange waits: the
// sharing app broadcasting its code and listening, the app connected to a
// peer that says nothing, the console connecting to an address that never
// answers, and the console connected to an app that says nothing, each
// against the same screen without an exchange. Runs in a network namespace
// of its own (as root) and needs an X display: run it under xvfb-run.
// Compare each time with the 33.3 ms of one frame at 30 per second; the
// ratios at the end set each beside the same screen without an exchange,
// interleaved.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "../HarnessBenchmarkMain.h"
#include "../InterleavedRatio.h"
#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP_SHARING.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "harness/TestNetwork.h"
#include "obj_terminal.h"
#include "scQuorlsRoom.h"

namespace {

constexpr unsigned short PORT = 9044;

harness::Harness* program() {
    static harness::Harness* h = [] {
        const std::string error = testnet::enterPrivateNetwork("10.77.0.1/24", "");
        if (!error.empty() || testnet::ip("route add 10.99.0.0/24 dev v0") != 0 ||
            testnet::ip("neigh add 10.99.0.5 lladdr 02:00:00:00:00:99 dev v0 nud permanent") != 0) {
            std::fprintf(stderr, "no private network: %s\n", error.c_str());
            std::exit(1);
        }
        harness::Options options;
        options.captureFrames = false;
        auto* made = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        made->launch();
        made->tick(8);
        return made;
    }();
    return h;
}

void tapCell(harness::Harness& h, int col, int row) {
    h.click(10 * col + 5, 30 + 10 * row + 5);
    h.tick();
    h.moveMouse(0, 0);
}

VANTUAPP_SHARING* openSharing(harness::Harness& h) {
    for (size_t i = 0; i < VANTUINSTANCE->apps.size() && i < 6; ++i)
        if (VANTUINSTANCE->apps[i].name == "SHARING.VANTU") tapCell(h, 10, 3 + 7 * (int)i);
    return dynamic_cast<VANTUAPP_SHARING*>(VANTUINSTANCE->currentApp);
}

// The app: 0 idle, 1 broadcasting and listening, 2 connected to a silent peer.
// Sets the app up in `mode`, runs `frames(h)`, then stops the exchange;
// false when the app did not open.
template <class Frames>
bool withApp(int mode, Frames frames) {
    harness::Harness& h = *program();
    VANTUAPP_SHARING* app = openSharing(h);
    if (app == nullptr) return false;
    int peer = -1;
    if (mode >= 1) {
        for (int k = 0; k < 4; ++k) tapCell(h, 3, 21);
        tapCell(h, 16, 40);  // RECV
    }
    if (mode == 2) {
        peer = testnet::connectTo("127.0.0.1", PORT);
        for (int i = 0; i < 10 && app->peer == nullptr; ++i) h.tick();
    }
    frames(h);
    tapCell(h, 26, 40);
    if (peer >= 0) close(peer);
    h.tick();
    return true;
}

void BM_AppFrame(benchmark::State& state) {
    if (!withApp(int(state.range(0)), [&](harness::Harness& h) {
            for (auto _ : state) h.tick();
        }))
        state.SkipWithError("SHARING.VANTU did not open");
}
BENCHMARK(BM_AppFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

obj_terminal* openConsole(harness::Harness& h) {
    if (__quorlsroom == nullptr) ostest::enterWorldFromDesktop(h);
    h.tick();
    h.tapKey(8);
    h.tick(6);
    return __quorlsroom
               ? static_cast<obj_terminal*>(__quorlsroom->instance_nearest(0, 0, KIND_TERMINAL))
               : nullptr;
}

void enterLine(harness::Harness& h, const char* line) {
    for (const char* c = line; *c; ++c) {
        h.tapKey(*c == ' ' ? 32 : std::toupper((unsigned char)*c));
        h.tick();
    }
    h.tapKey(13);
    h.tick();
}

// The console: 0 without a transfer, 1 connecting to an address that never
// answers (started again when it gives up), 2 connected to a silent app.
// Sets it up in `mode` and runs `frames(h, restart)`, where restart() starts
// the transfer again once it has ended; false when there was no console.
template <class Frames>
bool withConsole(int mode, Frames frames) {
    harness::Harness& h = *program();
    obj_terminal* console = openConsole(h);
    if (console == nullptr) return false;
    const int server = testnet::listenOn(PORT);
    int peer = -1;
    auto start = [&] {
        enterLine(h, "data recv 1234");
        testnet::sendDatagram(testnet::codeDatagram("1234"), "10.77.0.1", PORT,
                              mode == 1 ? "10.99.0.5" : nullptr);
        for (int i = 0; i < 30 && !console->handshakeReceived; ++i) h.tick();
        if (mode == 2)
            for (int i = 0; i < 30 && peer < 0; ++i) {
                h.tick();
                if (testnet::readable(server, 1)) peer = accept(server, nullptr, nullptr);
            }
    };
    if (mode >= 1) start();
    frames(h, [&] {
        if (mode >= 1 && !console->transferActive) {
            console->text.clear();
            start();
        }
    });
    console->instance_destroy();
    h.tick(2);
    if (peer >= 0) close(peer);
    close(server);
    return true;
}

void BM_ConsoleFrame(benchmark::State& state) {
    if (!withConsole(int(state.range(0)),
                     [&](harness::Harness& h, const std::function<void()>& restart) {
                         for (auto _ : state) {
                             h.tick();
                             state.PauseTiming();
                             restart();
                             state.ResumeTiming();
                         }
                     }))
        state.SkipWithError("no console");
}
BENCHMARK(BM_ConsoleFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

constexpr int SAMPLE_FRAMES = 10;

double appSample(int mode) {
    double seconds = -1;
    withApp(mode, [&](harness::Harness& h) {
        seconds = interleaved::wallSeconds([&] { h.tick(SAMPLE_FRAMES); });
    });
    return seconds;
}

double consoleSample(int mode) {
    double seconds = -1;
    withConsole(mode, [&](harness::Harness& h, const std::function<void()>& restart) {
        seconds = 0;
        for (int i = 0; i < SAMPLE_FRAMES; ++i) {
            seconds += interleaved::wallSeconds([&] { h.tick(); });
            restart();
        }
    });
    return seconds;
}

// Each waiting screen against the same screen without an exchange,
// interleaved; a sample is 10 frames, set up and torn down untimed. The
// app's come first: the desktop opens no app once the world has been entered.
void printAppRatios(std::ostream& out) {
    interleaved::compareAndPrint(
        out, "app broadcasting and listening / app idle", 7, [] { return appSample(0); },
        [] { return appSample(1); });
    interleaved::compareAndPrint(
        out, "app connected to a silent peer / app idle", 7, [] { return appSample(0); },
        [] { return appSample(2); });
}

void printConsoleRatios(std::ostream& out) {
    interleaved::compareAndPrint(
        out, "console connecting to a silent address / console idle", 7,
        [] { return consoleSample(0); }, [] { return consoleSample(1); });
    interleaved::compareAndPrint(
        out, "console connected to a silent app / console idle", 7, [] { return consoleSample(0); },
        [] { return consoleSample(2); });
}

}  // namespace

// The harness takes the process's standard output; the results go to the one
// the benchmark was started with.
int main(int argc, char** argv) {
    return harnessbenchmark::run(
        argc, argv,
        [](std::ostream& results) {
            program();
            printAppRatios(results);
        },
        printConsoleRatios);
}
