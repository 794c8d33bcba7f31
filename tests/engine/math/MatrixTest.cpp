/*
 * Checks the 4x4 matrix type by comparing its results with the same transform worked out through
 * quaternions and vectors, or with points whose image is known in advance. The tests build
 * matrices through the static factories, push points through the multiply methods and compare
 * within a tolerance, because float products rarely match exactly. The tests share no state, so
 * they can run in any order.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    // Compares the flat storage, so a failure reports an index into m; with columns stored one
    // after another, element 12 is row 0 of column 3.
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
    }
}

} // namespace

TEST(MatrixTest, TrsScalesThenRotatesThenTranslates) {
    const Vector3 position(1, 2, 3);
    const Quaternion rotation = Quaternion::Euler(20, 40, 60);
    const Vector3 scale(2, 3, 0.5f);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p(0.3f, -1, 4);
    const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
    // The three multiply calls differ in what they apply: both point versions include the
    // translation, while MultiplyVector leaves it out, so its expected value lacks position.
    ExpectNear(m.MultiplyPoint3x4(p), expected);
    ExpectNear(m.MultiplyPoint(p), expected);
    ExpectNear(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p));
    ExpectNear(m * Matrix4x4::Identity(), m);
    ExpectNear(Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale), m);

    EXPECT_EQ(m.GetPosition(), position);
    EXPECT_EQ(m.Rotation(), rotation);
    ExpectNear(m.LossyScale(), scale);
    EXPECT_EQ(m(0, 3), 1.0f) << "column-major: translation lives in column 3";
    EXPECT_EQ(m.m[12], 1.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(3), Vector4(0, 0, 0, 1));
}

TEST(MatrixTest, InverseUndoesTheTransformAndSingularGivesZero) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(-4, 5, 9), Quaternion::Euler(-30, 75, 10), Vector3(0.5f, 2, 4));
    ExpectNear(m * m.Inverse(), Matrix4x4::Identity());
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(Vector3(1, 2, 3))), Vector3(1, 2, 3));
    // Rotation contributes a factor of 1 and translation none, so the determinant is the product
    // of the scales, here 4.
    EXPECT_NEAR(m.Determinant(), 0.5f * 2 * 4, 1e-4f);
    ExpectNear(m.Transpose().Transpose(), m, 0.0f);

    // A zero scale on y flattens space onto a plane and cannot be undone; callers get the zero
    // matrix rather than infinities.
    const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
}

TEST(MatrixTest, PerspectiveMapsLeftHandedViewSpaceToGlClipSpace) {
    const float nearPlane = 0.5f, farPlane = 100.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, nearPlane, farPlane);
    // MultiplyPoint divides by w, so these are normalised coordinates: the near plane lands on z =
    // -1 and the far plane on z = 1.
    ExpectNear(p.MultiplyPoint(Vector3(0, 0, nearPlane)), Vector3(0, 0, -1));
    ExpectNear(p.MultiplyPoint(Vector3(0, 0, farPlane)), Vector3(0, 0, 1), 1e-3f);
    // 90 degrees vertical: at distance 10 the top edge is at y = 10, the right edge at x = 20 (aspect 2).
    ExpectNear(p.MultiplyPoint(Vector3(20, 10, 10)), Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, 10)).z));
    EXPECT_GT((p * Vector4(0, 0, 10, 1)).w, 0.0f) << "points in front have positive clip w";

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    // Right edge, bottom edge and near plane together give the corner (1, -1, -1); depth 11 is the
    // far plane.
    ExpectNear(o.MultiplyPoint(Vector3(4, -2, 1)), Vector3(1, -1, -1));
    ExpectNear(o.MultiplyPoint(Vector3(0, 0, 11)), Vector3(0, 0, 1));
}

TEST(MatrixTest, LookAtPlacesAnObjectFacingTheTarget) {
    const Matrix4x4 m = Matrix4x4::LookAt(Vector3(0, 0, -10), Vector3(10, 0, -10), Vector3::Up());
    // The target lies along +X from the eye, so local forward has to come out as Right.
    ExpectNear(m.MultiplyVector(Vector3::Forward()), Vector3::Right());
    ExpectNear(m.MultiplyPoint3x4(Vector3::Zero()), Vector3(0, 0, -10));
    // As a view matrix (inverse), the target ends up straight ahead.
    ExpectNear(m.Inverse().MultiplyPoint3x4(Vector3(10, 0, -10)), Vector3(0, 0, 10));
}
