/*
 * Checks the vector types on cases small enough to work out by hand, from equality and products up
 * to the stepping helpers that move a value towards a target. Equality is established first
 * because the later EXPECT_EQ calls on vectors go through it and so accept tiny differences. The
 * stepping tests feed each result back in as the next input, the way a frame loop would.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(VectorTest, EqualityUsesTheSquaredDistanceTolerance) {
    // 1e-10 squared distance means about 1e-5 units.
    EXPECT_EQ(Vector3(1, 0, 0), Vector3(1.000009f, 0, 0));
    // A gap of 1.1e-5 squares to 1.21e-10, just over the limit, while 9e-6 squares to 8.1e-11 and
    // passes.
    EXPECT_NE(Vector3(1, 0, 0), Vector3(1.000011f, 0, 0));
    EXPECT_EQ(Vector2(3, 4), Vector2(3, 4.000009f));
    EXPECT_NE(Vector2(3, 4), Vector2(3, 4.00002f));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.000009f));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.00002f));
}

TEST(VectorTest, CrossOfRightAndUpIsForward) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(VectorTest, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f);
    // The angle to a zero vector is undefined mathematically; the call settles on 0 rather than
    // NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
    // Forward to Right turns positively about Up in this space.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);

    // The axis need not have unit length: dot 8 over squared length 4 gives 2, and 2 x (0, 2, 0)
    // is (0, 4, 0). A zero axis gives zero instead of a division by zero.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::Up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    // Too short to carry a reliable direction, so the result is zero and not Forward.
    EXPECT_EQ(Vector3(0, 0, 1e-6f).Normalized(), Vector3::Zero());
}

TEST(VectorTest, MoveAndRotateTowardsStopAtTheTarget) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 3), Vector3(0, 0, 3));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 30), Vector3(0, 0, 10));

    // Degrees per call; the length moves by at most maxMagnitudeDelta.
    const Vector3 turned = Vector3::RotateTowards(Vector3(0, 0, 2), Vector3(4, 0, 0), 30, 1);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::Forward()), 30.0f, 1e-3f);
    // Length goes from 2 towards 4 but may change by 1 at most, so it reaches 3 while the angle
    // covers 30 of the 90 degrees.
    EXPECT_NEAR(turned.Magnitude(), 3.0f, 1e-5f);
    EXPECT_GT(turned.x, 0.0f);
    EXPECT_EQ(Vector3::RotateTowards(Vector3(0, 0, 2), Vector3(4, 0, 0), 120, 10), Vector3(4, 0, 0));
    // Opposite vectors still turn (around some perpendicular axis).
    const Vector3 flipped = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), 90, 0);
    EXPECT_NEAR(Vector3::Angle(flipped, Vector3::Forward()), 90.0f, 1e-3f);
}

TEST(VectorTest, SmoothDampConvergesToTheTarget) {
    Vector3 position(0, 0, 0);
    Vector3 velocity;
    const Vector3 target(3, -4, 12);
    for (int frame = 0; frame < 180; ++frame) {
        // The velocity is passed by reference and carries the motion from one frame to the next,
        // so it has to be the same variable throughout. The target is 13 units from the origin,
        // since 9 + 16 + 144 = 169, which gives the overshoot bound.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::INFINITY_F, 1.0f / 60.0f);
        ASSERT_LE(Vector3::Distance(position, Vector3::Zero()), 13.0f + 1e-4f) << "overshoot at frame " << frame;
    }
    EXPECT_NEAR(Vector3::Distance(position, target), 0.0f, 1e-3f);

    // The speed limit holds: at 2 units/s, one second covers at most about 2 units.
    position = Vector3::Zero();
    // Left-over velocity from the first run would distort the second, so it is cleared together
    // with the position.
    velocity = Vector3::Zero();
    for (int frame = 0; frame < 60; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, 2.0f, 1.0f / 60.0f);
    }
    EXPECT_LE(position.Magnitude(), 2.05f);
    // The lower bound catches a limiter that slows the motion far below the permitted speed.
    EXPECT_GT(position.Magnitude(), 1.5f);
    Vector2 velocity2;
    // A zero time step must leave the position where it is, without dividing by the step.
    EXPECT_EQ(Vector2::SmoothDamp(Vector2(1, 1), Vector2(5, 5), velocity2, 0.3f, Mathf::INFINITY_F, 0.0f),
              Vector2(1, 1));
}

TEST(VectorTest, IndexingOutOfRangeIsAProgrammingError) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0f);
    v[1] = 7;
    EXPECT_EQ(v.y, 7.0f);
    // EXPECT_THROW also accepts types derived from std::logic_error, such as std::out_of_range.
    EXPECT_THROW(v[3], std::logic_error);
    EXPECT_THROW(Vector2()[-1], std::logic_error);
    EXPECT_THROW(Vector4()[4], std::logic_error);
    EXPECT_FALSE(Vector3(0, std::nanf(""), 0).IsFinite());
}
