// Randomizer: the known vectors from state 1, the zero state as a fixed
// point, seeding, and randomi(0).
#include <gtest/gtest.h>

#include <cstdlib>

#include "Randomizer.h"

namespace {
// Checks a generator whose whole state is the global Randomizer::R. The tests set R directly and
// then draw through the free functions or the class's own, which advance the same state, so the
// order of draws matters. TearDown puts R back to 0 so that no test hands its state to the next.
class RandomizerTest : public testing::Test {
protected:
    void TearDown() override { Randomizer::R = 0; }
};
}  // namespace

TEST_F(RandomizerTest, VectorsFromStateOne) {
    Randomizer::R = 1;
    // step(1) is 576978961, and its remainder by 100 is 61.
    EXPECT_EQ(randomi(100), 61u);
    EXPECT_EQ(randomi(100), 35u);
    EXPECT_EQ(Randomizer::randomi(100), 27u);
    Randomizer::R = 1;
    EXPECT_DOUBLE_EQ(randomf(1.0), 0.13433838289564903);
    Randomizer::R = 1;
    EXPECT_EQ(Randomizer::randomf(1.0), 0.13433838289564903);
}

TEST_F(RandomizerTest, ZeroStateAnswersZeroForever) {
    Randomizer::R = 0;
    EXPECT_EQ(randomi(10), 0u);
    EXPECT_EQ(randomf(5.0), 0.0);
    EXPECT_EQ(Randomizer::R, 0u);

    // 2097151 is 2^21 - 1: xor with itself shifted left by 21 sets all 32 bits, and xor with the
    // rotated copy, also all ones, clears them.
    Randomizer::R = 2097151;  // its step gives 0
    EXPECT_EQ(Randomizer::step(2097151), 0u);
    EXPECT_EQ(randomi(1000), 0u);
    EXPECT_EQ(Randomizer::R, 0u);
    EXPECT_EQ(randomf(3.0), 0.0);
    EXPECT_EQ(Randomizer::R, 0u);
}

TEST_F(RandomizerTest, SeedingPrintsAndZeroTakesRand) {
    testing::internal::CaptureStdout();
    Randomizer::seed(7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Randomizer seeded with value: 7\n");
    EXPECT_EQ(Randomizer::R, 7u);

    std::srand(12345);
    unsigned expected = unsigned(std::rand());
    // Seeding again rewinds rand, so seed(0) draws the very value stored in expected.
    std::srand(12345);
    testing::internal::CaptureStdout();
    Randomizer::seed(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Randomizer seeded with value: 0\n");
    EXPECT_EQ(Randomizer::R, expected);
}

TEST_F(RandomizerTest, BoundsAndEveryCallSteps) {
    Randomizer::R = 99;
    unsigned next = Randomizer::step(99);
    // The answer can only be 0, yet the state must still advance.
    EXPECT_EQ(randomi(1), 0u);
    EXPECT_EQ(Randomizer::R, next);
    // No integer lies below 0: callers get 0 instead of a division by zero.
    next = Randomizer::step(next);
    EXPECT_EQ(randomi(0), 0u);
    EXPECT_EQ(Randomizer::R, next);

    for (int i = 0; i < 2000; ++i) {
        double up = randomf(2.5);
        EXPECT_GE(up, 0.0);
        EXPECT_LT(up, 2.5);
        // A negative bound mirrors the range: 0 is included and -2.5 is not.
        double down = randomf(-2.5);
        EXPECT_LE(down, 0.0);
        EXPECT_GT(down, -2.5);
        EXPECT_LT(randomi(7), 7u);
    }
}

TEST_F(RandomizerTest, StepIsTheXorshiftOfShiftsTwentyOneRotateThreeAndFour) {
    const unsigned states[] = {1u, 0x80000000u, 0xDEADBEEFu, 0xFFFFFFFFu};
    for (unsigned s : states) {
        unsigned a = s ^ (s << 21);
        // The two shifts form a 32-bit rotation to the right by 3.
        unsigned b = a ^ ((a >> 3) | (a << 29));
        EXPECT_EQ(Randomizer::step(s), b ^ (b << 4)) << s;
    }
}
