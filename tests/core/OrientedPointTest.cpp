/*
 * Checks the pose type's transforms, its none sentinel, interpolation and text form against
 * hand-computed values and round trips. Poses are compared through ExpectSamePose, within a
 * tolerance because the results pass through float rotations.
 */
#include "core/OrientedPoint.h"

#include <gtest/gtest.h>

namespace Vexa {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A quaternion and its negation describe the same rotation, so the absolute value of the dot
// product is compared with 1.
void ExpectSamePose(const OrientedPoint& a, const OrientedPoint& b) {
    EXPECT_NEAR(Vector3::Distance(a.position, b.position), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(Quaternion::Dot(a.rotation, b.rotation)), 1.0f, 1e-4f);
}

TEST(OrientedPointTest, TransformsRoundTrip) {
    const OrientedPoint a(Vector3(3, -2, 7), Quaternion::Euler(20, 130, -40));
    const OrientedPoint p(Vector3(1, 2, 3), Quaternion::Euler(-60, 10, 5));
    ExpectSamePose(OrientedPoint::zero().TransformOrientedPoint(p), p);
    // Applying the transform and then its inverse must give back p. The check after it pins the
    // order of the product, which a round trip alone would not reveal.
    ExpectSamePose(a.InverseTransformOrientedPoint(a.TransformOrientedPoint(p)), p);
    // For unit rotations the composed rotation is a.rotation * p.rotation.
    ExpectSamePose(a.TransformOrientedPoint(p),
                   OrientedPoint(a.position + a.rotation * p.position, a.rotation * p.rotation));
    EXPECT_NEAR(Vector3::Distance(a.InverseTransformPoint(a.TransformPoint(Vector3(4, 5, 6))), Vector3(4, 5, 6)), 0.0f,
                1e-4f);
    EXPECT_NEAR(
        Vector3::Distance(a.InverseTransformDirection(a.TransformDirection(Vector3(0, 0, 1))), Vector3(0, 0, 1)), 0.0f,
        1e-5f);
    // A quarter turn about up takes forward to right.
    OrientedPoint turned(Vector3(0, 0, 0), Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(Vector3::Distance(turned.TransformPoint(Vector3(0, 0, 1)), Vector3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST(OrientedPointTest, NoneSentinel) {
    EXPECT_TRUE(OrientedPoint::none().isNone());
    EXPECT_FALSE(OrientedPoint::zero().isNone());
    // Only the rotation is changed here, so isNone must look at the rotation as well as the
    // position.
    OrientedPoint rotated = OrientedPoint::none();
    rotated.rotation = Quaternion::Euler(0, 45, 0);
    EXPECT_FALSE(rotated.isNone());
}

TEST(OrientedPointTest, LerpClampsOutsideTheUnitRange) {
    const OrientedPoint a(Vector3(0, 0, 0), Quaternion::Identity());
    const OrientedPoint b(Vector3(10, 2, -4), Quaternion::Euler(0, 90, 0));
    ExpectSamePose(OrientedPoint::Lerp(a, b, -0.5f), a);
    ExpectSamePose(OrientedPoint::Lerp(a, b, 1.5f), b);
    // Halfway between (0, 0, 0) and (10, 2, -4) is (5, 1, -2), and halfway from 0 to 90 degrees is
    // 45.
    OrientedPoint mid = OrientedPoint::Lerp(a, b, 0.5f);
    EXPECT_NEAR(Vector3::Distance(mid.position, Vector3(5, 1, -2)), 0.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(mid.rotation, Quaternion::Euler(0, 45, 0)), 0.0f, 0.1f);
    EXPECT_EQ(OrientedPoint(Vector3(1, 2, 3), Quaternion::Identity()).ToString(),
              "[OrientedPoint: position=(1.00, 2.00, 3.00), eulerAngles=(0.00, 0.00, 0.00)]");
}

} // namespace
} // namespace Vexa
