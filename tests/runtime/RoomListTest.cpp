// The room's entity list: depth order, the passes and their destroy rules,
// freeing one frame late, deactivation and activation with their counts, the
// queries by kind, the screen shake, and the room's end.
#include <gtest/gtest.h>

#include "room_test_support.h"

using roomtest::Recorder;
using roomtest::RoomFixture;

namespace {

using Names = std::vector<std::string>;

TEST(RoomList, JoinsByDepthAndKeepsJoiningOrderWithinADepth) {
    RoomFixture f;
    f.add("0a", 0);
    f.add("-10", -10);
    f.add("0b", 0);
    f.add("5", 5);
    EXPECT_EQ(f.order(), (Names{"5", "0a", "0b", "-10"}));
    EXPECT_EQ(f.scene->tail->depth, -10);
    EXPECT_EQ(f.scene->head->prev, nullptr);
}

TEST(RoomList, EachPassRunsInListOrderAndCreateRunsOnJoining) {
    RoomFixture f;
    f.add("0a", 0);
    f.add("-10", -10);
    f.add("0b", 0);
    f.add("5", 5);
    EXPECT_EQ(f.log.joined(), "0a.create -10.create 0b.create 5.create");
    f.log.lines.clear();
    f.scene->update();
    EXPECT_EQ(f.log.joined(),
              "5.begin 0a.begin 0b.begin -10.begin "
              "5.step 0a.step 0b.step -10.step "
              "5.end 0a.end 0b.end -10.end");
}

TEST(RoomList, SelfDestroyInStepSkipsEndStepAndIsFreedNextUpdate) {
    RoomFixture f;
    Recorder* a = f.add("a", 0);
    f.add("b", 0);
    a->onStep = [a] { a->instance_destroy(); };
    f.scene->update();
    EXPECT_EQ(f.log.joined(), "a.create b.create a.begin b.begin a.step a.destroy b.step b.end");
    EXPECT_EQ(f.order(), (Names{"b"}));
    ASSERT_EQ(f.scene->destroyedEntities.size(), 1u);
    EXPECT_EQ(f.log.destructions, 0);  // still valid for the rest of the frame
    f.scene->update();
    EXPECT_EQ(f.log.destructions, 1);
    EXPECT_TRUE(f.scene->destroyedEntities.empty());
}

TEST(RoomList, EntityDestroyedByALaterOneStillGetsThatFramesEndStep) {
    RoomFixture f;
    Recorder* a = f.add("a", 0);
    Recorder* b = f.add("b", 0);
    b->onStep = [a] { a->instance_destroy(); };
    f.scene->update();
    EXPECT_EQ(f.log.joined(),
              "a.create b.create a.begin b.begin a.step b.step a.destroy a.end b.end");
    EXPECT_EQ(f.order(), (Names{"b"}));
}

TEST(RoomList, DestroyedBeforeTheStepPassGetsNoStep) {
    RoomFixture f;
    Recorder* a = f.add("a", 0);
    Recorder* b = f.add("b", -1);
    a->onBeginStep = [b] { b->instance_destroy(); };
    f.scene->update();
    // b still begins (the pass reaches it flagged), then leaves: no step, no end.
    EXPECT_EQ(f.log.joined(), "a.create b.create a.begin b.destroy b.begin a.step a.end");
}

// Flagged after the begin-step pass passed it and before the step pass
// reaches it: the step pass takes it out, so it has neither step nor end step.
TEST(RoomList, DestroyedAfterItsBeginStepGetsNoStepNorEndStep) {
    const struct {
        const char* name;
        bool byTheEarlierOnesStep;
        const char* events;
    } cases[] = {
        {"an earlier entity's step destroys b", true,
         "a.create b.create a.begin b.begin a.step b.destroy a.end"},
        {"a later entity's begin step destroys a", false,
         "a.create b.create a.begin b.begin a.destroy b.step b.end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomFixture f;
        Recorder* a = f.add("a", 0);
        Recorder* b = f.add("b", 0);
        if (c.byTheEarlierOnesStep)
            a->onStep = [b] { b->instance_destroy(); };
        else
            b->onBeginStep = [a] { a->instance_destroy(); };
        f.scene->update();
        EXPECT_EQ(f.log.joined(), c.events);
        EXPECT_EQ(f.order(), (Names{c.byTheEarlierOnesStep ? "a" : "b"}));
    }
}

// An entity that destroys itself in its begin step leaves the list at once:
// the later entities' begin steps no longer meet it, by walk or by lookup.
TEST(RoomList, SelfDestroyInBeginStepLeavesTheListBeforeTheNextBeginStep) {
    RoomFixture f;
    Recorder* a = f.add("a", 0, 7);
    Recorder* b = f.add("b", 0, 8);
    a->hitbox = Orvex::Hitbox(0, 0, 4, 4);
    a->onBeginStep = [a] { a->instance_destroy(); };
    Names seen;
    Entity* foundByKind = a;
    b->onBeginStep = [&] {
        seen = f.order();
        foundByKind = b->collision_rectangle(-5, -5, 5, 5, 7, false);
    };
    f.scene->update();
    EXPECT_EQ(seen, (Names{"b"}));
    EXPECT_EQ(foundByKind, nullptr);
    EXPECT_EQ(f.log.joined(), "a.create b.create a.begin a.destroy b.begin b.step b.end");
}

TEST(RoomList, DestroyTwiceRunsDestroyOnceAndCountsOnce) {
    RoomFixture f;
    Recorder* a = f.add("a", 0, 7);
    f.add("b", 0, 7);
    EXPECT_EQ(f.scene->instance_number(7), 2);
    a->instance_destroy();
    a->instance_destroy();
    EXPECT_EQ(f.log.joined(), "a.create b.create a.destroy");
    EXPECT_EQ(f.scene->instance_number(7), 1);
}

TEST(RoomList, EntitiesAddedDuringAPassAreReachedWhenTheyLandAfterTheCurrentOne) {
    RoomFixture f;
    Recorder* a = f.add("a", 0);
    a->onStep = [&f] {
        if (f.log.lines.size() < 10) {
            f.add("later", -5);
            f.add("earlier", 5);
        }
    };
    f.scene->update();
    EXPECT_EQ(f.log.joined(),
              "a.create a.begin a.step later.create earlier.create later.step "
              "earlier.end a.end later.end");
}

TEST(RoomList, AnEmptyListRunsNoPass) {
    RoomFixture f;
    Recorder* a = f.add("a", 0);
    a->instance_destroy();
    f.scene->update();  // begin-step pass unlinks it
    f.log.lines.clear();
    f.scene->update();  // frees it, then nothing to run
    EXPECT_TRUE(f.log.lines.empty());
    EXPECT_EQ(f.log.destructions, 1);
    EXPECT_EQ(f.scene->head, nullptr);
}

TEST(RoomList, CountsAndExistence) {
    RoomFixture f;
    f.add("a", 0, 32767);
    f.add("b", 0, 32767);
    f.add("c", 0, 32766);
    EXPECT_FALSE(f.scene->instance_exists(32767));
    EXPECT_EQ(f.scene->instance_number(32767), 2);
    EXPECT_TRUE(f.scene->instance_exists(32766));
    EXPECT_FALSE(f.scene->instance_exists(12));
}

TEST(RoomList, NearestTakesTheEarlierOnATieAndIgnoresOtherKinds) {
    RoomFixture f;
    Recorder* first = f.add("first", 0, 40);
    Recorder* second = f.add("second", 0, 40);
    Recorder* other = f.add("other", 0, 41);
    first->x = 10;
    second->x = -10;
    other->x = 1;
    EXPECT_EQ(f.scene->instance_nearest(0, 0, 40), first);
    second->x = -9;
    EXPECT_EQ(f.scene->instance_nearest(0, 0, 40), second);
    EXPECT_EQ(f.scene->instance_nearest(0, 0, 42), nullptr);
    first->x = second->x = 20000000;
    EXPECT_EQ(f.scene->instance_nearest(0, 0, 40), nullptr);
}

TEST(RoomList, DeactivateAllButOneThenActivateRestoresOrderAndCounts) {
    RoomFixture f;
    f.add("a", 3, 5);
    Recorder* keep = f.add("keep", 0, 6);
    f.add("b", 0, 5);
    f.add("c", -2, 7);
    f.scene->instance_deactivate_all_except(keep);
    EXPECT_EQ(f.order(), (Names{"keep"}));
    EXPECT_EQ(f.scene->instance_number(5), 0);
    EXPECT_EQ(f.scene->instance_number(6), 1);
    f.log.lines.clear();
    f.scene->update();
    EXPECT_EQ(f.log.joined(), "keep.begin keep.step keep.end");
    f.scene->instance_activate_all();
    EXPECT_EQ(f.order(), (Names{"a", "keep", "b", "c"}));
    EXPECT_EQ(f.scene->instance_number(5), 2);
    EXPECT_EQ(f.scene->instance_number(7), 1);
    EXPECT_TRUE(f.scene->deactivatedEntities.empty());
}

TEST(RoomList, DeactivateAndActivateByKind) {
    RoomFixture f;
    f.add("a", 0, 5);
    f.add("b", 0, 6);
    f.add("c", 0, 5);
    f.scene->instance_deactivate_object(5);
    EXPECT_EQ(f.order(), (Names{"b"}));
    EXPECT_FALSE(f.scene->instance_exists(5));
    f.scene->instance_deactivate_object(6);
    f.scene->instance_activate_object(5);
    EXPECT_EQ(f.order(), (Names{"a", "c"}));
    ASSERT_EQ(f.scene->deactivatedEntities.size(), 1u);
    EXPECT_EQ(f.scene->instance_number(6), 0);
}

// An entity destroyed earlier in the frame and then deactivated (the pause)
// must not be counted out a second time, nor counted in again on resuming.
TEST(RoomList, DeactivatingADestroyedEntityLeavesItsCountAlone) {
    RoomFixture f;
    Recorder* console = f.add("console", -10, 56);
    console->instance_destroy();
    EXPECT_EQ(f.scene->instance_number(56), 0);
    f.scene->instance_deactivate_all_except(nullptr);
    EXPECT_EQ(f.scene->instance_number(56), 0);
    f.scene->instance_activate_all();
    EXPECT_EQ(f.scene->instance_number(56), 0);
    EXPECT_FALSE(f.scene->instance_exists(56));
    f.scene->update();  // the flagged entity leaves on the next pass
    EXPECT_EQ(f.scene->head, nullptr);
    EXPECT_EQ(f.scene->instance_number(56), 0);
}

// Entities deactivated during a pass get no further events that frame.
TEST(RoomList, DeactivatedDuringAPassGetNoMoreEvents) {
    RoomFixture f;
    Recorder* a = f.add("a", 0);
    f.add("b", 0);
    f.add("c", 0);
    a->onStep = [a] { a->instance_deactivate_all(false); };
    f.scene->update();
    EXPECT_EQ(f.log.joined(), "a.create b.create c.create a.begin b.begin c.begin a.step");
    EXPECT_EQ(f.scene->head, nullptr);
}

TEST(RoomList, EndFreesLinkedDestroyedAndDeactivatedEntities) {
    roomtest::EventLog log;
    {
        RoomFixture f;
        Recorder* gone = f.add("gone", 0);
        f.add("linked", 0);
        Recorder* asleep = f.add("asleep", 0, 9);
        gone->instance_destroy();
        f.scene->update();
        f.scene->instance_deactivate_object(9);
        ASSERT_EQ(f.scene->destroyedEntities.size(), 1u);
        ASSERT_EQ(f.scene->deactivatedEntities.size(), 1u);
        ASSERT_EQ(f.order(), (Names{"linked"}));
        (void)asleep;
        f.log.lines.clear();
        f.scene->end();
        EXPECT_EQ(f.log.destructions, 3);
        EXPECT_TRUE(f.log.lines.empty());  // no events while freeing
        EXPECT_EQ(f.scene->head, nullptr);
        EXPECT_TRUE(f.scene->destroyedEntities.empty());
        EXPECT_TRUE(f.scene->deactivatedEntities.empty());
    }
}

// Game's player pointer stays valid through the frame of the destroy and is
// cleared when the room frees the player.
TEST(RoomList, GamesPlayerIsClearedWhenFreedNotWhenDestroyed) {
    RoomFixture f;
    Recorder* player = f.add("player", 0, 94);
    game->player = player;
    player->instance_destroy();
    f.scene->update();
    EXPECT_EQ(game->player, player);
    f.scene->update();
    EXPECT_EQ(game->player, nullptr);

    Recorder* again = f.add("again", 0, 94);
    game->player = again;
    f.scene->end();
    EXPECT_EQ(game->player, nullptr);
}

TEST(RoomShake, ExtendsButNeverShortensOrWeakens) {
    RoomFixture f;
    f.scene->screenShake(20, 3);
    f.scene->screenShake(5, 1);
    EXPECT_EQ(f.scene->shakeTimer, 20);
    EXPECT_EQ(f.scene->shakeMagnitude, 3);
    f.scene->screenShake(30, 1);
    EXPECT_EQ(f.scene->shakeTimer, 30);
    EXPECT_EQ(f.scene->shakeMagnitude, 3);
    EXPECT_TRUE(f.scene->screenShaking());
}

// While paused the render stops right after the shake step: no drawing.
TEST(RoomShake, FourShakenRendersThenTheOffsetsReturnToZero) {
    RoomFixture f;
    _GLOBAL_pause = true;
    f.scene->screenShake(5, 2);
    for (int render = 1; render <= 4; ++render) {
        f.scene->render();
        EXPECT_LE(std::abs(SHAKE_X), 2) << render;
        EXPECT_LE(std::abs(SHAKE_Y), 2) << render;
        EXPECT_TRUE(f.scene->screenShaking()) << render;
    }
    f.scene->render();
    EXPECT_EQ(SHAKE_X, 0);
    EXPECT_EQ(SHAKE_Y, 0);
    EXPECT_EQ(f.scene->shakeMagnitude, 0);
    EXPECT_FALSE(f.scene->screenShaking());
    _GLOBAL_pause = false;
}

}  // namespace
