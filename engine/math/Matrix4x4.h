#pragma once
// 4x4 float matrix, column-major (m[column * 4 + row]), acting on column vectors: p' = M * p.
// Projection convention: Perspective and Ortho map the engine's left-handed view space (camera at the origin,
// looking along +z, +y up, +x right) to clip space with x, y, z each in [-w, w] and depth -1 at the near plane,
// +1 at the far plane. That is OpenGL's clip space and OpenGL's (left-handed) normalised device space, so the
// renderer uploads these matrices unchanged. A view matrix is the inverse of the camera's TRS.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A 4x4 matrix of floats in column-major order; default all zero.
struct Matrix4x4 {
    /// Elements, column-major: m[column * 4 + row].
    float m[16] = {};

    /// The identity matrix.
    static Matrix4x4 Identity();
    /// All zero.
    static Matrix4x4 Zero() { return {}; }
    /// Translation, then rotation, then scale applied to a point in that order from the right: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// A translation.
    static Matrix4x4 Translate(Vector3 offset);
    /// A rotation.
    static Matrix4x4 Rotate(Quaternion rotation);
    /// A scale along the axes.
    static Matrix4x4 Scale(Vector3 scale);
    /// Perspective projection: vertical field of view in degrees, aspect = width / height, near and far plane
    /// distances (> 0) along +z; see the file comment for the clip-space convention.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    /// Orthographic projection of the view-space box [left, right] x [bottom, top] x [zNear, zFar].
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// The pose of an object at from looking at to: TRS(from, LookRotation(to - from, up), One). Invert it for a
    /// view matrix.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    /// Element at row, column (0..3 each).
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    /// Element at row, column (0..3 each).
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    /// Column 0..3.
    Vector4 GetColumn(int column) const;
    /// Row 0..3.
    Vector4 GetRow(int row) const;
    /// Replaces column 0..3.
    void SetColumn(int column, Vector4 value);
    /// Replaces row 0..3.
    void SetRow(int row, Vector4 value);

    /// The inverse; all zero when the matrix is singular.
    Matrix4x4 Inverse() const;
    /// The transpose.
    Matrix4x4 Transpose() const;
    /// Determinant.
    float Determinant() const;
    /// Transforms a point with the full matrix, dividing by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// Transforms a point by the upper 3x4 part (affine matrices only; no divide).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// Transforms a direction by the upper-left 3x3 part (no translation).
    Vector3 MultiplyVector(Vector3 vector) const;
    /// The translation part (column 3).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    /// The rotation of a TRS matrix (scale removed from the columns).
    Quaternion Rotation() const;
    /// The column lengths of the upper 3x3 part (sign lost).
    Vector3 LossyScale() const;

    /// Matrix product: (a * b) applies b first.
    Matrix4x4 operator*(const Matrix4x4& b) const;
    /// Transforms a 4D vector.
    Vector4 operator*(Vector4 v) const;
    /// Exact element-wise equality.
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }
};

} // namespace engine
