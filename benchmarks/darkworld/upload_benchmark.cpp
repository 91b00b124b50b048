// The upload's heaviest frames: some frames after the burst the room holds
// the 256 upload bits and the glitch waves of their last ten steps. A first
// replay finds the frame with the most entities; each iteration then replays
// the upload in room 74 untimed and times one room update and one render of
// that frame. Runs the real
// program in the frame-stepping harness (needs an X display: xvfb-run).
// Compare with the 33.3 ms of one frame at 30 per second. The ratios at the
// end set it beside room 74's ordinary frame, interleaved.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ostream>

#include "../HarnessBenchmarkMain.h"
#include "../InterleavedRatio.h"
#include "Game.h"
#include "GameGlobals.h"
#include "Orvex-GL.h"
#include "QUORLSSSprogram.h"
#include "Randomizer.h"
#include "RoomNavigation.h"
#include "VANTU.h"
#include "harness/Harness.h"
#include "obj_VANTUatlas.h"
#include "obj_glitchwave.h"
#include "scQuorlsRoom.h"

namespace {

constexpr int UPLOAD_ROOM = 74;
constexpr int FRAMES_SCANNED = 40;
// The frame after the burst with the most entities (found by the first replay).
int heaviestFrame = 9;

harness::Harness* program() {
    static harness::Harness* h = [] {
        harness::Options options;
        options.captureFrames = false;
        auto* made = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM, options);
        made->launch();
        for (int i = 0; i < 12 && !(__quorlsroom && room == 2); ++i) made->tick();
        return made;
    }();
    return h;
}

int entityCount() {
    int n = 0;
    for (Entity* e = __quorlsroom->head; e; e = e->next) ++n;
    return n;
}

// Rebuilds room 74, walks its player into the atlas and runs the frames up
// to the burst; answers false when the upload did not happen.
// Rebuilds room 74 with its player at the entry; answers whether it did.
bool enterUploadRoom(harness::Harness* h) {
    _GLOBAL_waterfalls = true;
    if (VANTUINSTANCE) VANTUINSTANCE->worldActive = 1;
    game->nextRoom = UPLOAD_ROOM;
    game->entryPosition = 0;
    if (room == UPLOAD_ROOM) room_restart();
    h->tick(3);
    return room == UPLOAD_ROOM && game->player;
}

bool replayToBurst(harness::Harness* h) {
    if (!enterUploadRoom(h)) return false;
    Entity* atlas = nullptr;
    for (Entity* e = __quorlsroom->head; e; e = e->next)
        if (e->kind == KIND_VANTUATLAS) atlas = e;
    if (!atlas) atlas = instance_create(160, 300, new obj_VANTUatlas(__quorlsroom));
    game->player->x = atlas->x;
    game->player->y = atlas->y;
    h->tick();
    if (!__quorlsroom->instance_exists(KIND_UPLOADSELF)) return false;
    for (int i = 0; i < 80 && __quorlsroom->instance_exists(KIND_UPLOADSELF); ++i) h->tick();
    return true;
}

bool replayUpload(harness::Harness* h) {
    if (!replayToBurst(h)) return false;
    h->tick(heaviestFrame);
    return true;
}

// Entities in the room frame by frame after the burst; the heaviest wins.
void findHeaviestFrame(harness::Harness* h, std::ostream& out) {
    if (!replayToBurst(h)) return;
    int most = 0;
    out << "entities after the burst, frame by frame:";
    for (int frame = 1; frame <= FRAMES_SCANNED; ++frame) {
        h->tick();
        const int n = entityCount();
        out << ' ' << n;
        if (n > most) {
            most = n;
            heaviestFrame = frame;
        }
    }
    out << "\nheaviest: frame " << heaviestFrame << " after the burst, " << most << " entities\n";
}

void report(benchmark::State& state, int entities) { state.counters["entities"] = entities; }

// The heaviest frame filled up with glitch waves to 2,800 entities: what a
// burst whose bits shared no cells would leave (256 bits and ten steps of
// their waves).
constexpr int PADDED_ENTITIES = 2800;

void padWithWaves() {
    for (int n = entityCount(); n < PADDED_ENTITIES; ++n)
        instance_create(static_cast<float>(randomi(320)), static_cast<float>(randomi(480)),
                        new obj_glitchwave(__quorlsroom));
}

enum class Part { Both, Update, Render };

// One update and one render of the heaviest frame (or either alone), the
// frame padded to PADDED_ENTITIES when `padded`.
void timeHeaviestFrame(benchmark::State& state, Part part, bool padded) {
    harness::Harness* h = program();
    int entities = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!replayUpload(h)) {
            state.SkipWithError("the upload did not happen");
            break;
        }
        if (padded) padWithWaves();
        entities = entityCount();
        state.ResumeTiming();
        if (part != Part::Render) __quorlsroom->update();
        if (part != Part::Update) {
            __quorlsroom->render();
            glFinish();
        }
    }
    report(state, entities);
}

void BM_UploadHeaviestFrame(benchmark::State& state) {
    timeHeaviestFrame(state, Part::Both, false);
}
void BM_UploadHeaviestUpdate(benchmark::State& state) {
    timeHeaviestFrame(state, Part::Update, false);
}
void BM_UploadHeaviestRender(benchmark::State& state) {
    timeHeaviestFrame(state, Part::Render, false);
}
BENCHMARK(BM_UploadHeaviestFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UploadHeaviestUpdate)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UploadHeaviestRender)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UploadPadded2800Frame(benchmark::State& state) {
    timeHeaviestFrame(state, Part::Both, true);
}
void BM_UploadPadded2800Update(benchmark::State& state) {
    timeHeaviestFrame(state, Part::Update, true);
}
void BM_UploadPadded2800Render(benchmark::State& state) {
    timeHeaviestFrame(state, Part::Render, true);
}
BENCHMARK(BM_UploadPadded2800Frame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UploadPadded2800Update)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UploadPadded2800Render)->Unit(benchmark::kMillisecond)->Iterations(20);

double updateAndRender() {
    return interleaved::wallSeconds([] {
        __quorlsroom->update();
        __quorlsroom->render();
        glFinish();
    });
}

// The heaviest frame against room 74's ordinary frame (no upload), each
// replayed untimed, interleaved; and against the frame's budget.
void printRatios(std::ostream& out) {
    harness::Harness* h = program();
    auto ordinary = [h] { return enterUploadRoom(h) ? updateAndRender() : -1.0; };
    auto heaviest = [h] { return replayUpload(h) ? updateAndRender() : -1.0; };
    auto padded = [h] {
        if (!replayUpload(h)) return -1.0;
        padWithWaves();
        return updateAndRender();
    };
    interleaved::compareAndPrint(out, "upload's heaviest frame / room 74's ordinary frame", 9,
                                 ordinary, heaviest);
    interleaved::compareAndPrint(out, "heaviest frame padded to 2,800 / room 74's ordinary frame",
                                 9, ordinary, padded);
    interleaved::printAgainstBudget(
        out, "heaviest frame padded to 2,800 / a frame at 30 per second", 9, padded, 1.0 / 30);
}

}  // namespace

int main(int argc, char** argv) {
    return harnessbenchmark::run(
        argc, argv, [](std::ostream& results) { findHeaviestFrame(program(), results); },
        printRatios);
}
