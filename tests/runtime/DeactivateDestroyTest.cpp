// Counts through every order of deactivating, destroying and activating one
// entity: a kind's count never goes below the live, active entities of the
// kind, and a destroyed entity is freed once, wherever it waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "room_test_support.h"

using roomtest::Recorder;
using roomtest::RoomFixture;

namespace {

constexpr unsigned short KIND = 7;

enum class Op { Deactivate, Destroy, Activate, DeactivateKind, ActivateKind };

const char* nameOf(Op op) {
    switch (op) {
        case Op::Deactivate: return "deactivate-all";
        case Op::Destroy: return "destroy";
        case Op::Activate: return "activate-all";
        case Op::DeactivateKind: return "deactivate-kind";
        default: return "activate-kind";
    }
}

void apply(RoomFixture& f, Recorder* target, Op op) {
    switch (op) {
        case Op::Deactivate: f.scene->instance_deactivate_all_except(nullptr); break;
        case Op::Destroy: target->instance_destroy(); break;
        case Op::Activate: f.scene->instance_activate_all(); break;
        case Op::DeactivateKind: f.scene->instance_deactivate_object(KIND); break;
        case Op::ActivateKind: f.scene->instance_activate_object(KIND); break;
    }
}

// Every order of the three operations, with the room-wide and the by-kind
// forms of putting aside and bringing back; a bystander of the same kind
// stays alive throughout, so the count must end at exactly 1.
TEST(RoomDeactivation, EveryOrderOfDeactivateDestroyActivateCountsOnce) {
    const std::pair<Op, Op> forms[] = {{Op::Deactivate, Op::Activate},
                                       {Op::DeactivateKind, Op::ActivateKind}};
    for (const auto& form : forms) {
        Op ops[3] = {form.first, Op::Destroy, form.second};
        std::sort(ops, ops + 3);
        do {
            std::string order;
            for (Op op : ops) order += std::string(nameOf(op)) + " ";
            {
                RoomFixture f;
                Recorder* target = f.add("target", 0, KIND);
                Recorder* bystander = f.add("bystander", 0, KIND);
                bool active = true, alive = true;
                for (Op op : ops) {
                    apply(f, target, op);
                    if (op == Op::Destroy) alive = false;
                    if (op == Op::Deactivate || op == Op::DeactivateKind) active = false;
                    if (op == Op::Activate || op == Op::ActivateKind) active = true;
                    const int expected = (active ? 1 : 0) + (active && alive ? 1 : 0);
                    EXPECT_EQ(f.scene->instance_number(KIND), expected)
                        << order << "after " << nameOf(op);
                }
                EXPECT_EQ(std::count(f.log.lines.begin(), f.log.lines.end(), "target.destroy"), 1)
                    << order;
                // Whatever is still aside comes back; then two frames free the
                // destroyed one and keep the bystander.
                f.scene->instance_activate_all();
                EXPECT_EQ(f.scene->instance_number(KIND), 1) << order;
                EXPECT_TRUE(f.scene->instance_exists(KIND)) << order;
                f.scene->update();
                f.scene->update();
                EXPECT_EQ(f.order(), std::vector<std::string>{"bystander"}) << order;
                EXPECT_EQ(f.log.destructions, 1) << order;
                bystander->instance_destroy();
                EXPECT_EQ(f.scene->instance_number(KIND), 0) << order;
                EXPECT_FALSE(f.scene->instance_exists(KIND)) << order;
            }
        } while (std::next_permutation(ops, ops + 3));
    }
}

// Destroyed while put aside and never brought back: the count stays at 0 for
// the rest of the room, and the room's end frees it once.
TEST(RoomDeactivation, DestroyedWhileAsideIsFreedOnceAtTheEnd) {
    RoomFixture f;
    Recorder* target = f.add("target", 0, KIND);
    f.scene->instance_deactivate_object(KIND);
    target->instance_destroy();
    target->instance_destroy();
    EXPECT_EQ(f.scene->instance_number(KIND), 0);
    EXPECT_FALSE(f.scene->instance_exists(KIND));
    f.scene->update();
    EXPECT_EQ(f.scene->instance_number(KIND), 0);
    f.scene->end();
    EXPECT_EQ(f.log.destructions, 1);
}

}  // namespace
