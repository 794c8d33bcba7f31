/*
 * Pins down the rotation conventions that callers of the quaternion type depend on: the sign of
 * positive angles, the Euler order, the shorter arc and the tolerance of equality. Most
 * expectations rotate a basis vector and look at where it lands, or compare two ways of building
 * the same rotation. Since the quaternion's == accepts small differences and opposite signs,
 * EXPECT_EQ on quaternions asks for the same rotation, not for the same four numbers.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST(QuaternionTest, PositiveAnglesFollowTheLeftHandedConvention) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // The axis has length 5, so this also requires AngleAxis to normalise it; otherwise the result
    // would not be a pure rotation.
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::Forward(), Vector3::Right());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 cases[] = {{30, 60, 90}, {-45, 10, 170}, {80, -120, 15}, {0, 0, 0}};
    for (const Vector3& e : cases) {
        // In a product the rightmost factor acts on the vector first, so Z stands last here
        // although it is applied first.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_EQ(Quaternion::Euler(e), expected) << e.x << " " << e.y << " " << e.z;
    }
    // The order is visible on a vector: roll 90 first takes Right to Up, then yaw 90 leaves Up alone.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    // The list includes pitches of 90 and -90, where yaw and roll turn about the same line and the
    // extracted angles need not equal the ones put in. The -0.0001 yaw has to wrap to just under
    // 360, because the upper bound is exclusive.
    const Vector3 cases[] = {{-10, 0, 0},  {10, 20, 30}, {-30, -60, -90}, {89, 45, 10},  {90, 30, 0},
                             {-90, 30, 0}, {270, 0, 0},  {0, 359.5f, 0},  {45, 180, 45}, {0, -0.0001f, 0}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 angles = q.EulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f) << e.x << " " << e.y << " " << e.z;
            EXPECT_LT(angles[axis], 360.0f) << e.x << " " << e.y << " " << e.z;
        }
        // Near the poles the float extraction loses a little; compare the rotations with a small angle.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f) << e.x << " " << e.y << " " << e.z;
    }
    // Away from the poles the angles themselves come back: -10 wraps to 350, and 10, 20, 30 return
    // unchanged.
    ExpectNear(Quaternion::Euler(-10, 0, 0).EulerAngles(), Vector3(350, 0, 0), 1e-3f);
    ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), Vector3(10, 20, 30), 1e-3f);
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0));
    // A direction as far down as it is forward is a pitch of +45, since positive pitch turns
    // Forward towards Down.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(0, -1, 1)), Quaternion::Euler(45, 0, 0));
    // A zero vector has no direction, and the call answers with the identity instead of NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());

    const Vector3 forward = Vector3(1, 2, 3).Normalized();
    const Vector3 up = Vector3(0, 1, 0.2f);
    const Quaternion q = Quaternion::LookRotation(forward, up);
    // Forward is matched exactly while up is only a hint: the hint is not perpendicular to
    // forward, so the rotated up is its nearest direction that is. The checks below require a
    // right angle to forward, the same general side as the hint, and no roll out of the plane the
    // two span.
    ExpectNear(q * Vector3::Forward(), forward);
    const Vector3 rotatedUp = q * Vector3::Up();
    EXPECT_NEAR(Vector3::Dot(rotatedUp, forward), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.0f);
    EXPECT_NEAR(Vector3::Dot(rotatedUp, Vector3::Cross(up, forward)), 0.0f, 1e-5f) << "up stays in the up plane";

    // Forward parallel to up still points forward.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    ExpectNear(Quaternion::LookRotation(Vector3::Down()) * Vector3::Forward(), Vector3::Down());
}

TEST(QuaternionTest, FromToRotationHandlesOppositeDirections) {
    // Opposite pairs have a zero cross product, so the axis has to come from somewhere else, and
    // equal directions must give no turn. The second pair is not of unit length, which is why both
    // sides are normalised before comparing.
    const std::pair<Vector3, Vector3> cases[] = {{Vector3::Forward(), Vector3::Right()},
                                                 {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
                                                 {Vector3::Forward(), Vector3::Back()},
                                                 {Vector3::Right(), Vector3::Left()},
                                                 {Vector3::Up(), Vector3::Up()}};
    for (const auto& [from, to] : cases) {
        ExpectNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized());
    }
}

TEST(QuaternionTest, InterpolationTakesTheShorterArc) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::AngleAxis(270, Vector3::Up()); // the short way is -90
    const Quaternion halfway = Quaternion::AngleAxis(-45, Vector3::Up());
    // A turn of 270 has w = cos(135) < 0, so its dot product with the identity is negative and
    // interpolation has to flip one sign. Without the flip the halfway point would be +135 instead
    // of -45. At t = 0.5 Lerp and Slerp agree by symmetry.
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), halfway);
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), halfway);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b) << "t is clamped";
    // Unclamped, t = 2 runs on past b to twice -90, which is half a turn from a.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 2.0f)), 180.0f, 1e-2f);

    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // The last argument is a limit in degrees: 45 covers half of the 90 degree gap, while 100
    // exceeds it and stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(a, Quaternion::Euler(0, 90, 0), 45), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::RotateTowards(a, Quaternion::Euler(0, 90, 0), 100), Quaternion::Euler(0, 90, 0));
}

TEST(QuaternionTest, EqualityToleratesSignAndTinyAngles) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    // |dot| > 0.999999 means rotations within about 0.16 degrees compare equal.
    EXPECT_EQ(q, q * Quaternion::AngleAxis(0.1f, Vector3::Up()));
    EXPECT_NE(q, q * Quaternion::AngleAxis(0.3f, Vector3::Up()));
    // Angle treats rotations inside the equality tolerance as identical and gives exactly 0, so it
    // cannot measure turns this small.
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, q * Quaternion::AngleAxis(0.1f, Vector3::Up())), 0.0f);
}

TEST(QuaternionTest, InverseAndAngleAxisRoundTrip) {
    const Quaternion q = Quaternion::AngleAxis(73, Vector3(1, 1, 0));
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(3, -2, 5)), Vector3(3, -2, 5));
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 73.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).Normalized());
    // A quaternion of zero length cannot be scaled to unit length, so normalising it falls back to
    // the identity.
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::Identity());
}
