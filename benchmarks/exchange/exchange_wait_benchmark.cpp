// Frame time of the real program while the save exchange waits: the
// sharing app broadcasting its code and listening, the app connected to a
// peer that says nothing, the console connecting to an address that never
// answers, and the console connected to an app that says nothing, each
// against the same screen without an exchange. Runs in a network namespace
// of its own (as root) and needs an X display: run it under xvfb-run.
// Compare each time with the 33.3 ms of one frame at 30 per second.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "GameGlobals.h"
#include "QUORLSSSprogram.h"
#include "VANTU.h"
#include "VANTUAPP_SHARING.h"
#include "harness/TestNetwork.h"
#include "harness/Harness.h"
#include "obj_terminal.h"
#include "harness/EnterWorld.h"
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
void BM_AppFrame(benchmark::State& state) {
    harness::Harness& h = *program();
    VANTUAPP_SHARING* app = openSharing(h);
    if (app == nullptr) {
        state.SkipWithError("SHARING.VANTU did not open");
        return;
    }
    int peer = -1;
    if (state.range(0) >= 1) {
        for (int k = 0; k < 4; ++k) tapCell(h, 3, 21);
        tapCell(h, 16, 40);  // RECV
    }
    if (state.range(0) == 2) {
        peer = testnet::connectTo("127.0.0.1", PORT);
        for (int i = 0; i < 10 && app->peer == nullptr; ++i) h.tick();
    }
    for (auto _ : state) h.tick();
    tapCell(h, 26, 40);
    if (peer >= 0) close(peer);
    h.tick();
}
BENCHMARK(BM_AppFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

obj_terminal* openConsole(harness::Harness& h) {
    if (__quorlsroom == nullptr) ostest::enterWorldFromDesktop(h);
    h.tick();
    h.tapKey(8);
    h.tick(6);
    return __quorlsroom ? static_cast<obj_terminal*>(__quorlsroom->instance_nearest(0, 0, KIND_TERMINAL)) : nullptr;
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
void BM_ConsoleFrame(benchmark::State& state) {
    harness::Harness& h = *program();
    obj_terminal* console = openConsole(h);
    if (console == nullptr) {
        state.SkipWithError("no console");
        return;
    }
    const int server = testnet::listenOn(PORT);
    int peer = -1;
    auto start = [&] {
        enterLine(h, "data recv 1234");
        testnet::sendDatagram(testnet::codeDatagram("1234"), "10.77.0.1", PORT,
                              state.range(0) == 1 ? "10.99.0.5" : nullptr);
        for (int i = 0; i < 30 && !console->handshakeReceived; ++i) h.tick();
        if (state.range(0) == 2)
            for (int i = 0; i < 30 && peer < 0; ++i) {
                h.tick();
                if (testnet::readable(server, 1)) peer = accept(server, nullptr, nullptr);
            }
    };
    if (state.range(0) >= 1) start();
    for (auto _ : state) {
        h.tick();
        if (state.range(0) >= 1 && !console->transferActive) {
            state.PauseTiming();
            console->text.clear();
            start();
            state.ResumeTiming();
        }
    }
    console->instance_destroy();
    h.tick(2);
    if (peer >= 0) close(peer);
    close(server);
}
BENCHMARK(BM_ConsoleFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
