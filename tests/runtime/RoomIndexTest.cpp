// The room answers lookups by kind and finds where a new entity joins from
// its index of the list, not by walking it. Every answer must be the one the
// plain walk from the head gives, in the walk's order: after depths changed
// (the list is not re-sorted), with destroyed entities still linked, with
// deactivated ones put aside and brought back, and for the glitch waves,
// which are also found by cell.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "GM.h"
#include "room_test_support.h"

using roomtest::Recorder;
using roomtest::RoomFixture;

namespace {

constexpr unsigned short KIND_A = 1000;
constexpr unsigned short KIND_B = 1001;
const unsigned short KINDS[] = {KIND_A, KIND_B, KIND_GLITCHWAVE};

// The walks the index stands in for.
Entity* walkInsertionPoint(scQuorlsRoom* room, int depth) {
    for (Entity* e = room->head; e; e = e->next)
        if (e->depth < depth) return e;
    return nullptr;
}

std::vector<Entity*> walkOfKind(scQuorlsRoom* room, unsigned short kind) {
    std::vector<Entity*> found;
    for (Entity* e = room->head; e; e = e->next)
        if (e->kind == kind) found.push_back(e);
    return found;
}

Entity* walkNearest(scQuorlsRoom* room, float x, float y, unsigned short kind) {
    Entity* nearest = nullptr;
    float best = 10000000.0f;
    for (Entity* e = room->head; e; e = e->next) {
        if (e->kind != kind) continue;
        const float d = static_cast<float>(GM::point_distance(x, y, e->x, e->y));
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    return nearest;
}

Entity* walkCollision(Entity* asker, float x1, float y1, float x2, float y2, unsigned short kind,
                      bool notme) {
    Orvex::Hitbox query;
    query.x = static_cast<int>(std::fmin(x1, x2));
    query.y = static_cast<int>(std::fmin(y1, y2));
    query.width = static_cast<int>(std::fabs(x1 - x2)) + 1;
    query.height = static_cast<int>(std::fabs(y1 - y2)) + 1;
    for (Entity* e = asker->ownerRoom->head; e; e = e->next) {
        if ((notme && e == asker) || e->kind != kind) continue;
        Orvex::Hitbox box = e->hitbox;
        box.x = static_cast<int>(e->x);
        box.y = static_cast<int>(e->y);
        if (query.hits(box)) return e;
    }
    return nullptr;
}

// Every lookup of the room and its entities against the walk.
void expectSameAsTheWalk(RoomFixture& f, const std::string& when) {
    scQuorlsRoom* room = f.scene;
    SCOPED_TRACE(when);
    // Read back from its tail, the list holds the same entities.
    std::vector<Entity*> forward, backward;
    for (Entity* e = room->head; e; e = e->next) forward.push_back(e);
    for (Entity* e = room->tail; e && backward.size() <= forward.size(); e = e->prev)
        backward.insert(backward.begin(), e);
    EXPECT_EQ(backward, forward) << "the links back";
    if (backward != forward) return;  // joining probes to a broken list may never end
    for (unsigned short kind : KINDS) {
        const EntitiesInListOrder& indexed = room->linkedOfKind(kind);
        EXPECT_EQ(std::vector<Entity*>(indexed.begin(), indexed.end()), walkOfKind(room, kind))
            << "kind " << kind;
    }
    for (int depth : {-20, -10, -5, 0, 1, 5, 10, 20})
        EXPECT_EQ(walkInsertionPoint(room, depth),
                  [&] {
                      // Join a probe, see where it landed, and take it out again.
                      Recorder* probe = f.add("probe", depth, 2000);
                      Entity* landedBefore = probe->next;
                      room->instance_deactivate_object(2000);
                      room->deactivatedEntities.pop_back();
                      delete probe;
                      return landedBefore;
                  }())
            << "depth " << depth;
    const float points[][2] = {{0, 0}, {15, 15}, {-7, 33}, {40, 5}, {31, 31}};
    Entity* asker = room->head;
    for (unsigned short kind : KINDS) {
        for (const auto& p : points) {
            EXPECT_EQ(room->instance_nearest(p[0], p[1], kind), walkNearest(room, p[0], p[1], kind))
                << "nearest " << kind << " to " << p[0] << "," << p[1];
            if (!asker) continue;
            for (bool notme : {false, true}) {
                for (float size : {1.0f, 2.0f, 12.0f, 300.0f}) {
                    const float x2 = p[0] + size, y2 = p[1] + size;
                    EXPECT_EQ(asker->collision_rectangle(p[0], p[1], x2, y2, kind, notme),
                              walkCollision(asker, p[0], p[1], x2, y2, kind, notme))
                        << "box of " << size << " at " << p[0] << "," << p[1] << " kind " << kind
                        << (notme ? " not me" : "");
                }
            }
        }
    }
}

struct Step {
    enum What {
        Add,
        SetDepth,
        Move,
        Destroy,
        DeactivateKind,
        DeactivateAllBut,
        ActivateAll,
        ActivateKind,
        Update
    } what;
    int target = 0;  // index of an added entity, in adding order
    int depth = 0;
    unsigned short kind = KIND_A;
    float x = 0, y = 0;
};

Step add(int depth, unsigned short kind, float x = 0, float y = 0) {
    return Step{Step::Add, 0, depth, kind, x, y};
}
Step setDepth(int target, int depth) { return Step{Step::SetDepth, target, depth}; }
Step moveThenUpdate(int target, float x, float y) {
    return Step{Step::Move, target, 0, KIND_A, x, y};
}
Step destroy(int target) { return Step{Step::Destroy, target}; }
Step deactivateKind(unsigned short kind) { return Step{Step::DeactivateKind, 0, 0, kind}; }
Step deactivateAllBut(int target) { return Step{Step::DeactivateAllBut, target}; }
Step activateAll() { return Step{Step::ActivateAll}; }
Step activateKind(unsigned short kind) { return Step{Step::ActivateKind, 0, 0, kind}; }
Step update() { return Step{Step::Update}; }

struct Case {
    const char* name;
    std::vector<Step> steps;
};

void run(RoomFixture& f, std::vector<Recorder*>& added, const Step& step) {
    scQuorlsRoom* room = f.scene;
    switch (step.what) {
        case Step::Add: {
            Recorder* r = new Recorder(room, "e" + std::to_string(added.size()), step.depth, &f.log,
                                       step.kind);
            r->hitbox = Orvex::Hitbox(0, 0, 10, 10);
            instance_create(step.x, step.y, r);
            added.push_back(r);
            break;
        }
        case Step::SetDepth: added[step.target]->depth = step.depth; break;
        case Step::Move:
            // Positions are read again by the room at each update.
            added[step.target]->x = step.x;
            added[step.target]->y = step.y;
            run(f, added, update());
            break;
        case Step::Destroy: added[step.target]->instance_destroy(); break;
        case Step::DeactivateKind: room->instance_deactivate_object(step.kind); break;
        case Step::DeactivateAllBut:
            room->instance_deactivate_all_except(added[step.target]);
            break;
        case Step::ActivateAll: room->instance_activate_all(); break;
        case Step::ActivateKind: room->instance_activate_object(step.kind); break;
        case Step::Update: {
            room->update();
            // Freed entities may not be named again.
            for (Recorder*& r : added) {
                bool alive = false;
                for (Entity* e = room->head; e && !alive; e = e->next) alive = e == r;
                for (Entity* e : room->destroyedEntities) alive = alive || e == r;
                for (Entity* e : room->deactivatedEntities) alive = alive || e == r;
                if (!alive) r = nullptr;
            }
            break;
        }
    }
}

TEST(RoomIndex, AnswersAsTheWalkDoes) {
    const Case cases[] = {
        {"joining by depth",
         {add(0, KIND_A), add(-10, KIND_B), add(0, KIND_A), add(5, KIND_B), add(-10, KIND_A)}},
        {"a depth raised after joining leaves the list unsorted",
         {add(0, KIND_A), add(-5, KIND_A), add(-10, KIND_B), setDepth(2, 10), add(5, KIND_A),
          add(-7, KIND_B), add(11, KIND_A)}},
        {"a depth lowered after joining",
         {add(5, KIND_A), add(0, KIND_B), add(-5, KIND_A), setDepth(0, -20), add(1, KIND_A),
          add(-20, KIND_B), add(-21, KIND_A)}},
        {"depths changed back and forth",
         {add(0, KIND_A), add(0, KIND_B), add(0, KIND_A), setDepth(1, 3), setDepth(1, -3),
          setDepth(0, 1), add(0, KIND_B), setDepth(1, 0), add(1, KIND_A)}},
        {"destroyed entities stay found until a pass unlinks them",
         {add(0, KIND_A, 10, 10), add(0, KIND_A, 20, 20), add(-5, KIND_B), destroy(0),
          add(0, KIND_A), update(), add(0, KIND_A)}},
        {"deactivated entities are left out and come back by depth",
         {add(0, KIND_A), add(-10, KIND_B), add(5, KIND_A), deactivateKind(KIND_A), add(0, KIND_B),
          activateKind(KIND_A), add(-1, KIND_A)}},
        {"deactivated all but one, its depth changed, then activated",
         {add(0, KIND_A), add(-10, KIND_B), add(5, KIND_A), deactivateAllBut(1), setDepth(1, 20),
          setDepth(0, -30), activateAll(), add(0, KIND_B)}},
        {"a kind put aside from mid-list, then the rest, brought back in that order",
         {add(10, KIND_A), add(0, KIND_B), add(-10, KIND_A), deactivateKind(KIND_B),
          deactivateKind(KIND_A), activateKind(KIND_B), activateKind(KIND_A), add(5, KIND_B)}},
        {"glitch waves across cell borders and below zero",
         {add(-10, KIND_GLITCHWAVE, 0, 0), add(-10, KIND_GLITCHWAVE, 15, 15),
          add(-10, KIND_GLITCHWAVE, -7, 28), add(-10, KIND_GLITCHWAVE, 31, 31),
          add(-10, KIND_GLITCHWAVE, 15, 15), add(0, KIND_A, 16, 16)}},
        {"a glitch wave moved after joining",
         {add(-10, KIND_GLITCHWAVE, 100, 100), add(-10, KIND_GLITCHWAVE, 15, 15),
          moveThenUpdate(0, 12, 12), moveThenUpdate(1, 200, 200)}},
        {"glitch waves moved along one axis only, into other cells",
         {add(-10, KIND_GLITCHWAVE, 200, 15), add(-10, KIND_GLITCHWAVE, 31, 200),
          moveThenUpdate(0, 15, 15), moveThenUpdate(1, 31, 31)}},
        {"a glitch wave moved away and back to where it joined",
         {add(-10, KIND_GLITCHWAVE, 15, 15), moveThenUpdate(0, 200, 200),
          moveThenUpdate(0, 15, 15)}},
        {"glitch waves destroyed and deactivated",
         {add(-10, KIND_GLITCHWAVE, 15, 15), add(-10, KIND_GLITCHWAVE, 14, 14),
          add(0, KIND_A, 0, 0), destroy(0), deactivateKind(KIND_GLITCHWAVE),
          activateKind(KIND_GLITCHWAVE), update()}},
    };
    for (const Case& c : cases) {
        RoomFixture f;
        std::vector<Recorder*> added;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            run(f, added, c.steps[i]);
            expectSameAsTheWalk(f, std::string(c.name) + ", after step " + std::to_string(i + 1));
            if (HasFailure()) return;  // the steps after a broken list may never end
        }
    }
}

// A glitch wave moved during a step is found where it is now by the entities
// that ask later in the same step, and no longer where it was: by itself (it
// is filed again after its own event) or by another entity within the cells
// it was filed in (the candidates are placed at their current position).
TEST(RoomIndex, AWaveMovedWithinAStepIsFoundWhereItIsNow) {
    struct Move {
        const char* name;
        bool bySelf;
        float toX, toY;
    };
    const Move moves[] = {
        {"itself, a pixel right", true, 21, 20},
        {"itself, into other cells", true, 60, 75},
        {"itself, below zero", true, -30, -18},
        {"itself, far off the screen", true, 5000, -3000},
        {"by another entity, a pixel right", false, 21, 20},
        {"by another entity, a pixel up and left", false, 19, 19},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        RoomFixture f;
        // In list order: the wave, the mover, the asker.
        Recorder* wave = f.add("wave", 10, KIND_GLITCHWAVE);
        Recorder* mover = f.add("mover", 5, KIND_A);
        Recorder* asker = f.add("asker", 0, KIND_A);
        wave->hitbox = Orvex::Hitbox(0, 0, 10, 10);
        wave->x = wave->y = 20;
        f.scene->update();  // filed at (20, 20)
        auto moveWave = [&] {
            wave->x = move.toX;
            wave->y = move.toY;
        };
        (move.bySelf ? wave->onStep : mover->onStep) = moveWave;
        int asked = 0;
        asker->onStep = [&] {
            ++asked;
            const float points[][2] = {{20, 20},
                                       {20, 29},
                                       {29, 29},
                                       {30, 25},
                                       {19, 19},
                                       {move.toX, move.toY},
                                       {move.toX + 9, move.toY + 9}};
            for (const auto& p : points) {
                EXPECT_EQ(
                    asker->collision_rectangle(p[0], p[1], p[0], p[1], KIND_GLITCHWAVE, false),
                    walkCollision(asker, p[0], p[1], p[0], p[1], KIND_GLITCHWAVE, false))
                    << "at " << p[0] << "," << p[1];
            }
            EXPECT_EQ(asker->collision_rectangle(move.toX, move.toY, move.toX + 2, move.toY + 2,
                                                 KIND_GLITCHWAVE, false),
                      wave);
        };
        f.scene->update();
        EXPECT_EQ(asked, 1);
    }
}

// The step pass is not the only one that moves a wave: it can move itself in
// its begin or end step, and be moved between updates. A lookup made after
// the move in the same pass, or in the next update before the wave's own
// begin step, finds it where it is now.
TEST(RoomIndex, AWaveMovedInAnyPassOrBetweenUpdatesIsFoundWhereItIsNow) {
    enum When { InItsBeginStep, InItsEndStep, BetweenUpdates };
    const struct {
        const char* name;
        When when;
    } cases[] = {
        {"moved in its begin step, asked in a later begin step", InItsBeginStep},
        {"moved in its end step, asked in a later end step", InItsEndStep},
        {"moved between updates, asked before its own begin step", BetweenUpdates},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomFixture f;
        // Asked after the move in the same pass, or ahead of the wave in the list.
        const bool askerFirst = c.when == BetweenUpdates;
        Recorder* wave = f.add("wave", askerFirst ? 0 : 10, KIND_GLITCHWAVE);
        Recorder* asker = f.add("asker", askerFirst ? 10 : 0, KIND_A);
        wave->hitbox = Orvex::Hitbox(0, 0, 10, 10);
        wave->x = wave->y = 20;
        f.scene->update();  // filed at (20, 20)
        auto moveWave = [wave] {
            wave->x = 60;
            wave->y = 75;
        };
        std::vector<Entity*> found;
        auto ask = [&] {
            found.push_back(asker->collision_rectangle(61, 76, 62, 77, KIND_GLITCHWAVE, false));
            found.push_back(asker->collision_rectangle(21, 21, 22, 22, KIND_GLITCHWAVE, false));
        };
        if (c.when == InItsBeginStep) {
            wave->onBeginStep = moveWave;
            asker->onBeginStep = ask;
        } else if (c.when == InItsEndStep) {
            wave->onEndStep = moveWave;
            asker->onEndStep = ask;
        } else {
            moveWave();
            asker->onBeginStep = ask;
        }
        f.scene->update();
        EXPECT_EQ(found, (std::vector<Entity*>{wave, nullptr}));
    }
}

// A wave too big for the cells (kept in a list of its own) that destroys
// itself leaves the list at the end of its step: a later entity's step no
// longer finds it.
TEST(RoomIndex, AnOutsizeWaveThatLeftTheListIsNoLongerFound) {
    RoomFixture f;
    Recorder* wave = f.add("wave", 10, KIND_GLITCHWAVE);
    Recorder* asker = f.add("asker", 0, KIND_A);
    wave->hitbox = Orvex::Hitbox(0, 0, 300, 10);  // wider than the cells' limit
    wave->x = wave->y = 20;
    f.scene->update();
    Entity* before = asker->collision_rectangle(200, 25, 201, 26, KIND_GLITCHWAVE, false);
    EXPECT_EQ(before, wave);
    wave->onStep = [wave] { wave->instance_destroy(); };
    Entity* after = wave;
    asker->onStep = [&] {
        after = asker->collision_rectangle(200, 25, 201, 26, KIND_GLITCHWAVE, false);
    };
    f.scene->update();
    EXPECT_EQ(after, nullptr);
}

// A long mixed run: many joins at the same depth boundary (which uses up the
// room between labels), depth changes, destroys, passes and deactivations.
TEST(RoomIndex, AnswersAsTheWalkDoesThroughALongMixedRun) {
    RoomFixture f;
    std::vector<Recorder*> added;
    std::mt19937 random(27);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto someone = [&]() -> int {
        for (int tries = 0; tries < 20; ++tries) {
            const int i = pick(static_cast<int>(added.size()));
            if (added[i]) return i;
        }
        return -1;
    };
    const int depths[] = {-10, -3, 0, 0, 0, 1, 5};
    for (int i = 0; i < 300; ++i) {
        const int roll = added.empty() ? 0 : pick(20);
        Step step = add(depths[pick(7)], KINDS[pick(3)], static_cast<float>(pick(64) - 16),
                        static_cast<float>(pick(64) - 16));
        const int target = roll >= 10 ? someone() : -1;
        if (roll >= 10 && target < 0) continue;
        if (roll >= 10 && roll < 13) step = setDepth(target, depths[pick(7)]);
        if (roll == 13) step = destroy(target);
        if (roll == 14)
            step = moveThenUpdate(target, static_cast<float>(pick(64) - 16),
                                  static_cast<float>(pick(64) - 16));
        if (roll == 15) step = update();
        if (roll == 16) step = deactivateKind(KINDS[pick(3)]);
        if (roll == 17) step = activateAll();
        if (roll == 18) step = activateKind(KINDS[pick(3)]);
        run(f, added, step);
        // Walls of joins at one boundary: every new one lands at the same place.
        if (i % 50 == 0)
            for (int j = 0; j < 40; ++j) run(f, added, add(0, KIND_A));
        if (i % 10 == 0) expectSameAsTheWalk(f, "mixed run, step " + std::to_string(i));
    }
    expectSameAsTheWalk(f, "mixed run, the end");
}

}  // namespace
