// Room scene speed: one update and one render of a room holding 3,000
// entities (each steps and draws a sprite), the whole frame of the program
// around them, and loading every room file. Runs the real program in the
// frame-stepping harness (needs an X display: run it under xvfb-run).
// Compare each time with the 33.3 ms of one frame at 30 per second; the
// room loading also beside a tight parse of the same bytes, in the same run
// (its counters: the main thread's processor milliseconds a room for both,
// which other work on a shared machine leaves alone, their ratio, and the
// wall milliseconds a room of the loading).
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "../HarnessBenchmarkMain.h"
#include "../InterleavedRatio.h"
#include "AllSprites.h"
#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-Buffer.h"
#include "Orvex-Functions.h"
#include "Orvex-GL.h"
#include "Orvex-Sprite.h"
#include "QUORLSSSprogram.h"
#include "RoomNames.h"
#include "harness/EnterWorld.h"
#include "harness/Harness.h"
#include "scQuorlsRoom.h"

namespace {

constexpr int ENTITY_COUNT = 3000;

// When set, every draw first flips the sprite, so draw_sprite's clearing
// changes the flip and the frame's buffer is rebuilt on each draw: the cost
// every draw paid while the flip setters marked even without a change.
bool flipBeforeDraw = false;

// A busy but ordinary object: it drifts, asks the room a question and draws.
class Drifter : public Entity {
public:
    explicit Drifter(RoomScene* room) : Entity(room) { kind = 1000; }
    void ev_step() override {
        x += 0.25f;
        if (x > 320.0f) x = 0.0f;
        if (instance_exists(94)) y = y + 0.0f;
    }
    void ev_draw() override {
        if (flipBeforeDraw) spr_rock->setFlipX(true);
        draw_sprite(spr_rock, 0, x, y);
    }
};

harness::Harness* program() {
    static harness::Harness* h = [] {
        harness::Options options;
        options.captureFrames = false;
        auto* made = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        made->launch();
        // Start-up stops at the desktop; the world is entered as the launcher does.
        ostest::enterWorldFromDesktop(*made);
        return made;
    }();
    return h;
}

void fillRoom() {
    static bool filled = false;
    if (filled) return;
    filled = true;
    for (int i = 0; i < ENTITY_COUNT; ++i)
        instance_create(static_cast<float>(i % 320), static_cast<float>((i * 7) % 480),
                        new Drifter(__quorlsroom));
}

void BM_RoomUpdate3000(benchmark::State& state) {
    program();
    fillRoom();
    for (auto _ : state) __quorlsroom->update();
    state.counters["entities"] = __quorlsroom->instance_number(1000);
}
BENCHMARK(BM_RoomUpdate3000)->Unit(benchmark::kMillisecond);

void BM_RoomRender3000(benchmark::State& state) {
    program();
    fillRoom();
    for (auto _ : state) {
        __quorlsroom->render();
        glFinish();
    }
    state.counters["entities"] = __quorlsroom->instance_number(1000);
}
BENCHMARK(BM_RoomRender3000)->Unit(benchmark::kMillisecond);

void BM_RoomRender3000RebuiltEveryDraw(benchmark::State& state) {
    program();
    fillRoom();
    flipBeforeDraw = true;
    for (int i = 0; i < 5; ++i) __quorlsroom->render();  // the driver settles on re-uploads first
    glFinish();
    for (auto _ : state) {
        __quorlsroom->render();
        glFinish();
    }
    flipBeforeDraw = false;
    state.counters["entities"] = __quorlsroom->instance_number(1000);
}
BENCHMARK(BM_RoomRender3000RebuiltEveryDraw)->Unit(benchmark::kMillisecond);

void BM_WholeFrame3000(benchmark::State& state) {
    harness::Harness* h = program();
    fillRoom();
    for (auto _ : state) {
        h->tick();
        glFinish();
    }
}
BENCHMARK(BM_WholeFrame3000)->Unit(benchmark::kMillisecond);

// The anchor of room loading: the bytes of every room file, read once, and
// their records parsed in a tight loop into a grid, counting the objects.
std::vector<std::string> roomBytes() {
    std::vector<std::string> files;
    for (unsigned index = 0; index < QUORLS_ROOM_COUNT; ++index) {
        Orvex::Buffer buffer;
        const std::string name = room_get_name(index);
        if (name == "undefined" ||
            !buffer.readfromfile(Orvex::BundleResource("ROOMS/" + name + ".quorlsroom"))) {
            files.emplace_back();
            continue;
        }
        files.emplace_back(buffer.getbytes(), buffer.getlength());
    }
    return files;
}

unsigned tightParse(const std::vector<std::string>& files) {
    static unsigned short grid[144][96];
    unsigned objects = 0;
    for (const std::string& file : files) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
        size_t at = 0;
        while (at + 2 <= file.size()) {
            const unsigned kind = bytes[at] | bytes[at + 1] << 8;
            if (kind == 0xFFFF || at + 6 > file.size()) break;
            const auto x = static_cast<int16_t>(bytes[at + 2] | bytes[at + 3] << 8);
            const auto y = static_cast<int16_t>(bytes[at + 4] | bytes[at + 5] << 8);
            at += 6;
            if (kind >= 4660) {
                if (x >= -32 && x <= 63 && y >= -48 && y <= 95)
                    grid[y + 48][x + 32] = static_cast<unsigned short>(kind);
            } else if (kind >= 1 && kind <= 94) {
                ++objects;
            }
        }
    }
    benchmark::DoNotOptimize(grid);
    return objects;
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Each room file loaded as a room change does it: construct, begin, end.
void loadEveryRoomFile(harness::Harness* h) {
    for (unsigned index = 0; index < QUORLS_ROOM_COUNT; ++index) {
        scQuorlsRoom* scene = new scQuorlsRoom(h->program());
        scene->setID(index);
        scene->begin();
        scene->end();
        delete scene;
    }
}

void BM_LoadEveryRoom(benchmark::State& state) {
    harness::Harness* h = program();
    RoomScene* current = __quorlsroom;
    const int currentIndex = room;
    std::chrono::steady_clock::duration loading{};
    double loadingCpu = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const double startedCpu = threadMilliseconds();
        loadEveryRoomFile(h);
        loading += std::chrono::steady_clock::now() - started;
        loadingCpu += threadMilliseconds() - startedCpu;
    }
    __quorlsroom = current;
    room = currentIndex;

    // The anchor, many times over the same rooms.
    const std::vector<std::string> files = roomBytes();
    const auto times = static_cast<unsigned>(state.iterations()) * 100;
    unsigned objects = 0;
    const double started = threadMilliseconds();
    for (unsigned i = 0; i < times; ++i) objects += tightParse(files);
    const double parsingCpu = threadMilliseconds() - started;
    benchmark::DoNotOptimize(objects);

    const double rooms = QUORLS_ROOM_COUNT;
    const double loaded = static_cast<double>(state.iterations()) * rooms;
    const double loadMs = loadingCpu / loaded;
    const double parseMs = parsingCpu / (times * rooms);
    state.counters["rooms"] = rooms;
    state.counters["cpu_ms_a_room"] = loadMs;
    state.counters["parse_cpu_ms_a_room"] = parseMs;
    state.counters["x_tight_parse"] = loadMs / parseMs;
    state.counters["wall_ms_a_room"] =
        std::chrono::duration<double, std::milli>(loading).count() / loaded;
}
BENCHMARK(BM_LoadEveryRoom)->Unit(benchmark::kMillisecond);

// Processor seconds of this thread that `work` takes.
template <class Work>
double threadSeconds(Work&& work) {
    const double started = threadMilliseconds();
    work();
    return (threadMilliseconds() - started) / 1e3;
}

double loadEveryRoomOnce(harness::Harness* h) {
    RoomScene* current = __quorlsroom;
    const int currentIndex = room;
    const double seconds = threadSeconds([h] { loadEveryRoomFile(h); });
    __quorlsroom = current;
    room = currentIndex;
    return seconds;
}

double renderOnce(bool rebuilt) {
    flipBeforeDraw = rebuilt;
    const double seconds = interleaved::wallSeconds([] {
        __quorlsroom->render();
        glFinish();
    });
    flipBeforeDraw = false;
    return seconds;
}

// The ratios, interleaved; the room's update, render and whole frame
// against the frame's budget at 30 per second.
void printRatios(std::ostream& out) {
    harness::Harness* h = program();
    fillRoom();
    const std::vector<std::string> files = roomBytes();
    interleaved::compareAndPrint(
        out, "loading every room / a tight parse of their bytes (processor time)", 9,
        [&] { return threadSeconds([&] { benchmark::DoNotOptimize(tightParse(files)); }); },
        [h] { return loadEveryRoomOnce(h); });
    interleaved::compareAndPrint(
        out, "render, buffers rebuilt on every draw / render", 15, [] { return renderOnce(false); },
        [] { return renderOnce(true); });
    const double frame = 1.0 / 30;
    interleaved::printAgainstBudget(
        out, "update of 3,000 entities / a frame at 30 per second", 15,
        [] { return interleaved::wallSeconds([] { __quorlsroom->update(); }); }, frame);
    interleaved::printAgainstBudget(
        out, "render of 3,000 entities / a frame at 30 per second", 15,
        [] { return renderOnce(false); }, frame);
    interleaved::printAgainstBudget(
        out, "whole frame with 3,000 entities / a frame at 30 per second", 15,
        [h] {
            return interleaved::wallSeconds([h] {
                h->tick();
                glFinish();
            });
        },
        frame);
}

}  // namespace

int main(int argc, char** argv) {
    return harnessbenchmark::run(
        argc, argv, [](std::ostream&) { program(); }, printRatios);
}
