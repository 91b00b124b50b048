// Game-state globals: start values that no other data test changes, and the
// saved order of the progress slots.
#include <gtest/gtest.h>

#include "GameGlobals.h"
#include "SoundIdsMusic.h"
#include "SoundIdsRope.h"

// Pins down two contracts of the global game state: the values it holds before anything writes to
// it, and which variable sits at which index of PROGRESS_SLOTS. The first test reads the live
// globals without resetting them, so it holds only while no earlier test in the same process has
// changed them.
TEST(GameGlobals, StartValues) {
    EXPECT_EQ(room, 0);
    EXPECT_FALSE(SCENE_IS_GAME);
    EXPECT_FALSE(BURRITO_GALAXY);
    EXPECT_EQ(megaShader, nullptr);
    EXPECT_EQ(circleShader, nullptr);
    EXPECT_EQ(game, nullptr);
    EXPECT_EQ(__quorlsroom, nullptr);
    EXPECT_EQ(qlkeyboard_string, "llama");
    EXPECT_EQ(_GLOBAL_MODEOFTRAVEL, "");
    EXPECT_EQ(_GLOBAL_ARPOPITCH, 0.0f);
    EXPECT_EQ(_GLOBAL_rope1, 0.0) << "a sound id before loading is 0, the first sound";
    EXPECT_EQ(_GLOBAL_xssspaceburial, 0.0);
    EXPECT_EQ(_GLOBAL_nodisguiseFreq, 0.0);
    EXPECT_TRUE(_GLOBAL_ROOMS.empty());
    EXPECT_EQ(_QUORLSTICKER_10, 0u);
}

TEST(GameGlobals, ProgressSlotsInSavedOrder) {
    EXPECT_EQ(PROGRESS_SLOTS[0], &_GLOBAL_SCIENTIST1);
    EXPECT_EQ(PROGRESS_SLOTS[3], &_GLOBAL_SCIENTIST4);
    EXPECT_EQ(PROGRESS_SLOTS[4], &_GLOBAL_PIZZASLEFT);
    EXPECT_EQ(PROGRESS_SLOTS[5], &_GLOBAL_pizza1);
    EXPECT_EQ(PROGRESS_SLOTS[48], &_GLOBAL_pizza44);
    EXPECT_EQ(PROGRESS_SLOTS[49], &_GLOBAL_t1);
    EXPECT_EQ(PROGRESS_SLOTS[62], &_GLOBAL_t14);
    // The checks above fix only the edges of each run, such as pizza 44 at 4 + 44 = 48; comparing
    // all pairs also catches a variable listed twice in between.
    for (int i = 0; i < PROGRESS_SLOT_COUNT; ++i)
        for (int j = i + 1; j < PROGRESS_SLOT_COUNT; ++j)
            ASSERT_NE(PROGRESS_SLOTS[i], PROGRESS_SLOTS[j]);
}
