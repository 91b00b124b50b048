// Room scene speed: one update and one render of a room holding 3,000
// entities (each steps and draws a sprite), the whole frame of the program
// around them, and loading every room file. Runs the real program in the
// frame-stepping harness (needs an X display: run it under xvfb-run).
// Compare each time with the 33.3 ms of one frame at 30 per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ostream>

#include "AllSprites.h"
#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Orvex-GL.h"
#include "Orvex-Sprite.h"
#include "QUORLSSSprogram.h"
#include "RoomNames.h"
#include "../HarnessBenchmarkMain.h"
#include "harness/Harness.h"
#include "harness/EnterWorld.h"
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
    explicit Drifter(scQuorlsRoom* room) : Entity(room) { kind = 1000; }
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

// Each room file loaded as a room change does it: construct, begin, end.
void BM_LoadEveryRoom(benchmark::State& state) {
    harness::Harness* h = program();
    scQuorlsRoom* current = __quorlsroom;
    const int currentIndex = room;
    for (auto _ : state) {
        for (unsigned index = 0; index < QUORLS_ROOM_COUNT; ++index) {
            scQuorlsRoom* scene = new scQuorlsRoom(h->program());
            scene->setID(index);
            scene->begin();
            scene->end();
            delete scene;
        }
    }
    __quorlsroom = current;
    room = currentIndex;
    state.counters["rooms"] = QUORLS_ROOM_COUNT;
}
BENCHMARK(BM_LoadEveryRoom)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return harnessbenchmark::run(argc, argv, [](std::ostream&) { program(); }); }
