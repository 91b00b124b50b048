// How one room step grows with the number of entities when each entity does
// one lookup by kind, as the upload and past-self bits do (half the room asks
// whether a glitch wave meets its cell; the other half are the waves), and
// how joining by depth grows. Each is timed beside the same room stepping
// without lookups, in the same run: the ratio and the time per entity should
// stay flat from 500 to 10,000 entities. The room grows with its entities
// (one wave a cell, as the bits leave them, on a strip 100 cells wide), so
// each lookup has as much around it at every size. No display needed. The
// ratios at the end are measured interleaved; joining by depth has for its
// anchor the same entities all of one depth (each joins at the end).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ostream>
#include <random>

#include "../HarnessBenchmarkMain.h"
#include "../InterleavedRatio.h"
#include "Entity.h"
#include "GameGlobals.h"
#include "scQuorlsRoom.h"

namespace {

constexpr unsigned short KIND_ASKER = 1000;
constexpr int STRIP_CELLS = 100;
constexpr float STRIP_WIDTH = STRIP_CELLS * 10.0f;

class Wave : public Entity {
public:
    explicit Wave(RoomScene* room) : Entity(room) {
        kind = KIND_GLITCHWAVE;
        hitbox = Orvex::Hitbox(0, 0, 10, 10);
        depth = -10;
    }
};

// Drifts over the screen; asks for a glitch wave in its cell when `asks`.
class Asker : public Entity {
public:
    Asker(RoomScene* room, bool asks) : Entity(room), asks(asks) {
        kind = KIND_ASKER;
        depth = -10;
    }
    void ev_step() override {
        x += 3.0f;
        if (x > STRIP_WIDTH) x -= STRIP_WIDTH;
        if (asks && collision_rectangle(x - 1, y - 1, x + 1, y + 1, KIND_GLITCHWAVE, false))
            found++;
    }
    bool asks;
    int found = 0;
};

scQuorlsRoom* freshRoom() {
    auto* room = new scQuorlsRoom(nullptr);
    room->setID(4000);  // no room file
    room->begin();
    return room;
}

void dropRoom(scQuorlsRoom* room) {
    room->end();
    delete room;
    __quorlsroom = nullptr;
}

// Half the room waves, one a cell of the strip, the other half askers
// anywhere on it.
scQuorlsRoom* filledRoom(int entities, bool asks) {
    scQuorlsRoom* room = freshRoom();
    std::mt19937 random(7);
    const int waves = entities / 2;
    const int rows = (waves + STRIP_CELLS - 1) / STRIP_CELLS;
    for (int i = 0; i < waves; ++i) {
        instance_create(static_cast<float>(i % STRIP_CELLS * 10),
                        static_cast<float>(i / STRIP_CELLS * 10), new Wave(room));
        instance_create(static_cast<float>(random() % static_cast<unsigned>(STRIP_WIDTH)),
                        static_cast<float>(random() % static_cast<unsigned>(rows * 10)),
                        new Asker(room, asks));
    }
    return room;
}

void step(benchmark::State& state, bool asks) {
    const int entities = static_cast<int>(state.range(0));
    scQuorlsRoom* room = filledRoom(entities, asks);
    for (auto _ : state) room->update();
    state.counters["entities"] = entities;
    state.counters["us_per_entity"] = benchmark::Counter(
        static_cast<double>(entities) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    dropRoom(room);
}

// The anchor: the same room and steps without the lookup.
void BM_StepNoLookup(benchmark::State& state) { step(state, false); }
void BM_StepEachLooksUpByKind(benchmark::State& state) { step(state, true); }
BENCHMARK(BM_StepNoLookup)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepEachLooksUpByKind)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// Joining by depth: a room filled with entities of a few depths, each joining
// before the first of a lower depth (most land in the middle of the list).
void BM_JoinByDepth(benchmark::State& state) {
    const int entities = static_cast<int>(state.range(0));
    const int depths[] = {0, -10, 1, -3, 0, -1};
    for (auto _ : state) {
        state.PauseTiming();
        scQuorlsRoom* room = freshRoom();
        state.ResumeTiming();
        for (int i = 0; i < entities; ++i) {
            Entity* e = new Wave(room);
            e->depth = depths[i % 6];
            instance_create(static_cast<float>(i % 320), 0.0f, e);
        }
        state.PauseTiming();
        dropRoom(room);
        state.ResumeTiming();
    }
    state.counters["entities"] = entities;
}
BENCHMARK(BM_JoinByDepth)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// Ten steps of a filled room (filled untimed).
double timedSteps(int entities, bool asks) {
    scQuorlsRoom* room = filledRoom(entities, asks);
    const double seconds = interleaved::wallSeconds([room] {
        for (int i = 0; i < 10; ++i) room->update();
    });
    dropRoom(room);
    return seconds;
}

// Entities joining a fresh room, of a few depths or all of one (each then
// joins at the end of the list, the anchor).
double timedJoins(int entities, bool depths) {
    const int mixed[] = {0, -10, 1, -3, 0, -1};
    scQuorlsRoom* room = freshRoom();
    const double seconds = interleaved::wallSeconds([&] {
        for (int i = 0; i < entities; ++i) {
            Entity* e = new Wave(room);
            e->depth = depths ? mixed[i % 6] : 0;
            instance_create(static_cast<float>(i % 320), 0.0f, e);
        }
    });
    dropRoom(room);
    return seconds;
}

void printRatios(std::ostream& out) {
    for (int entities : {500, 1000, 3000, 10000})
        interleaved::compareAndPrint(
            out, "step with a lookup each / without, " + std::to_string(entities) + " entities", 9,
            [=] { return timedSteps(entities, false); },
            [=] { return timedSteps(entities, true); });
    for (int entities : {500, 1000, 3000, 10000})
        interleaved::compareAndPrint(
            out, "joining by depth / all of one depth, " + std::to_string(entities) + " entities",
            9, [=] { return timedJoins(entities, false); },
            [=] { return timedJoins(entities, true); });
}

}  // namespace

// The rooms' own log lines go nowhere; the results to the output.
int main(int argc, char** argv) {
    return harnessbenchmark::run(
        argc, argv, [](std::ostream&) { std::freopen("/dev/null", "w", stdout); }, printRatios);
}
