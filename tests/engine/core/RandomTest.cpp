// Random: seeded sequences repeat, state save and restore, and the ranges of every draw.

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Random;

namespace {

// Draws from the one shared generator, so every call moves its state on by count values.
std::vector<int> Draws(int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) {
        v.push_back(Random::Range(0, 1000));
    }
    return v;
}

TEST(RandomTest, SeedsAndSavedStatesReproduceTheSequence) {
    Random::InitState(42);
    const std::vector<int> first = Draws(20);
    Random::InitState(42);
    EXPECT_EQ(Draws(20), first);
    Random::InitState(43);
    EXPECT_NE(Draws(20), first);

    // A seeded side sequence leaves the main stream where it was.
    Random::InitState(42);
    // Five draws are taken, the state is saved, and a different seed is used for a while. After
    // the restore, 15 more draws must equal entries 5 to 19 of the first sequence.
    Draws(5);
    const Random::State saved = Random::GetState();
    Random::InitState(7);
    Draws(3);
    Random::SetState(saved);
    EXPECT_EQ(Draws(15), std::vector<int>(first.begin() + 5, first.end()));
}

TEST(RandomTest, IntegerRangeExcludesTheTopAndReachesEveryValue) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The values are -2, -1, 0, 1 and 2. The fixed seed makes the result repeatable.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(5, 5), 5); // empty range
    // With the ends reversed, the integer form returns its first argument; the float form below
    // accepts either order.
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The width of this range is 2^32 - 1, which does not fit in an int, so computing it in int
    // would overflow.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomTest, FloatDrawsStayInsideTheirInclusiveRanges) {
    Random::InitState(2);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::Range(3.0f, -1.0f); // ends in either order
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 3.0f);
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, AllZeroStateIsRepaired) {
    Random::SetState(Random::State{{0, 0, 0, 0}});
    // One draw may rightly be zero, so two are combined.
    EXPECT_NE(Random::NextUInt() | Random::NextUInt(), 0u);
}

} // namespace
