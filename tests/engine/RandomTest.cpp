/*
 * Checks that the engine's random numbers repeat for a given seed, follow std::mt19937 and stay
 * within their ranges.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(RandomTest, SeededSequenceMatchesMt19937)
{
    engine::setRandomSeed(1234);
    std::mt19937 reference(1234);
    // Without arguments the range is 0 to 2147483647, both ends included. The distribution comes
    // from the same standard library, since its results may differ between libraries.
    std::uniform_int_distribution<int> full(0, 2147483647);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(engine::random(), full(reference)) << "draw " << i;

    engine::setRandomSeed(7);
    const int a = engine::random(3, 5);
    const float b = engine::rand_0_1();
    // Seeding again must replay whole and fractional draws in the same order.
    engine::setRandomSeed(7);
    EXPECT_EQ(engine::random(3, 5), a);
    EXPECT_EQ(engine::rand_0_1(), b);
    for (int i = 0; i < 1000; ++i) {
        const int r = engine::random(3, 5);
        ASSERT_TRUE(r >= 3 && r <= 5) << r;
        const float f = engine::rand_0_1();
        ASSERT_TRUE(f >= 0.0f && f < 1.0f) << f;
    }
}

} // namespace
