/*
 * Checks the scalar maths helpers against hand-worked values, with the weight on edge cases: ties,
 * signed zero, wrap-around, equal ends and values that do not fit. Most helpers are pure functions
 * of their arguments. SmoothDamp is the exception: it reads and updates the caller's velocity, so
 * that variable must be carried from frame to frame and reset for a new motion.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Mathf;

TEST(MathfTest, RoundHalfToEvenSendsHalvesToTheEvenNeighbour) {
    struct Case {
        double in;
        double out;
    };
    const Case cases[] = {{0.5, 0},        {1.5, 2},       {2.5, 2}, {3.5, 4},   {-0.5, 0}, {-1.5, -2},      {-2.5, -2},
                          {0.49999997, 0}, {0.5000001, 1}, {2.6, 3}, {-2.6, -3}, {7.0, 7},  {1e9 + 0.5, 1e9}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundHalfToEven(c.in), c.out) << "double " << c.in;
        // The same table runs through the float overload. 1e9 + 0.5 becomes exactly 1e9 as a
        // float, so the expected result still holds.
        EXPECT_EQ(Mathf::RoundHalfToEven(static_cast<float>(c.in)), static_cast<float>(c.out)) << "float " << c.in;
    }
    // Doubles keep halves that floats cannot represent.
    EXPECT_EQ(Mathf::RoundHalfToEven(4503599627370495.5), 4503599627370496.0);
    EXPECT_EQ(Mathf::RoundHalfToEven(123456.5), 123456.0);
    // -0.0 == 0.0 is true, so the equality checks above cannot see the sign; signbit can.
    EXPECT_FALSE(std::signbit(Mathf::RoundHalfToEven(-0.5f))) << "-0.5 rounds to +0, not -0";
}

TEST(MathfTest, RoundHalfToEvenToIntRejectsValuesOutsideInt) {
    EXPECT_EQ(Mathf::RoundHalfToEvenToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundHalfToEvenToInt(-3.5), -4);
    EXPECT_THROW(Mathf::RoundHalfToEvenToInt(std::nan("")), std::logic_error);
    // 3e9 is above the 32-bit int maximum of 2147483647, where a plain cast would be undefined.
    EXPECT_THROW(Mathf::RoundHalfToEvenToInt(3e9), std::logic_error);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // A gap of 0.5 passes here because it is the same 5e-7 share of the value as in the first
    // check.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e-3f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, AngleHelpersWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Exactly half a turn keeps its positive sign.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is not wrapped back: 350 + 20 * 0.5 = 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Repeat stays within 0 to the length for negative input, where fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
}

TEST(MathfTest, InterpolationClampsExceptUnclamped) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends give 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::INFINITY_F, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous) << "monotonic approach, frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // One step of the known formula: omega = 2 / 0.5 = 4, x = 0.4.
    velocity = 0.0f;
    const float x = 0.4f;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The start is 10 below the target with no velocity, so this is 10 - 14 * 0.6703, about 0.616.
    const float expected = 10.0f + (-10.0f + (4.0f * -10.0f) * 0.1f) * decay;
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.5f, Mathf::INFINITY_F, 0.1f), expected, 1e-5f);

    // Max speed 1 over smooth time 0.5 limits the considered gap to 0.5 units.
    velocity = 0.0f;
    const float limited = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.5f, 1.0f, 0.1f);
    // Without the speed limit the same step reaches about 0.616, so a limit that was ignored would
    // fail here.
    EXPECT_LT(limited, 0.5f);

    // A fast approach that would pass the target stops on it with zero velocity; a zero step changes nothing.
    velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, Mathf::INFINITY_F, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Non-zero on purpose, to show that a zero time step keeps the velocity as well as the
    // position.
    velocity = 3.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(2.0f, 5.0f, velocity, 0.3f, Mathf::INFINITY_F, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(velocity, 3.0f);
}
