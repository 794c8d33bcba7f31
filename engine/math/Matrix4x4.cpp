/*
 * Builds, combines, inverts and takes apart 4x4 transforms stored column by column. Translate,
 * Rotate, Scale and LookAt go through TRS, so its quaternion layout and scale placement decide
 * what they produce; Rotation and LossyScale read the same columns back. Functions that return a
 * matrix fill a new one that starts at zero, so builders write just the non-zero elements. Only
 * SetColumn and SetRow change the matrix they are called on.
 */
#include "engine/math/Matrix4x4.h"

#include <stdexcept>

namespace engine {

namespace {

// Guards the row and column accessors, where a bad index would touch memory outside m or the wrong
// element.
void CheckIndex(int index) {
    if (index < 0 || index > 3) {
        throw std::logic_error("Matrix4x4 row or column index out of range");
    }
}

} // namespace

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

// Expects a unit quaternion: the 1 - 2(...) terms form a pure rotation only at length 1.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each of the first three columns is a rotated axis times its own scale factor. Scale
    // multiplies columns, not rows, because it acts before the rotation. A 90 degree turn about y
    // has y = w = 0.707, so m[0] is 0 and m[2] is -1: the x axis lands on -z.
    r.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    r.m[1] = 2.0f * (xy + wz) * scale.x;
    r.m[2] = 2.0f * (xz - wy) * scale.x;
    r.m[4] = 2.0f * (xy - wz) * scale.y;
    r.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    r.m[6] = 2.0f * (yz + wx) * scale.y;
    r.m[8] = 2.0f * (xz + wy) * scale.z;
    r.m[9] = 2.0f * (yz - wx) * scale.z;
    r.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    // The bottom row 0, 0, 0, 1 keeps a point's w at 1, which MultiplyPoint3x4 relies on when it
    // ignores that row.
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::Identity(), Vector3::One());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    return TRS(Vector3::Zero(), rotation, Vector3::One());
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::Zero(), Quaternion::Identity(), scale);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // Uses half the angle, since the field of view spans both sides of the axis: 90 degrees gives
    // f = 1, and a narrower angle gives a larger f.
    const float f = 1.0f / std::tan(fieldOfView * Mathf::DEG2RAD * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 the two depth terms are 2 and -3. Depth 1 gives -1 / 1 = -1 and depth
    // 3 gives 3 / 3 = 1. The planes must differ, or the division is by zero.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    // Copies view-space z into w, so the later divide by w shrinks distant points. Element (3, 3)
    // must stay 0 for this.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    // Each axis is scaled to length 2 and then shifted to centre on 0. With left 0 and right 10
    // the scale is 0.2 and the offset -1, so x = 10 maps to 1. Opposite sides must not be equal.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Vector4 Matrix4x4::GetColumn(int column) const {
    CheckIndex(column);
    return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int row) const {
    CheckIndex(row);
    // Elements of one row lie four apart in storage, while those of a column are adjacent.
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
    CheckIndex(column);
    m[column * 4] = v.x;
    m[column * 4 + 1] = v.y;
    m[column * 4 + 2] = v.z;
    m[column * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    CheckIndex(row);
    m[row] = v.x;
    m[4 + row] = v.y;
    m[8 + row] = v.z;
    m[12 + row] = v.w;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion (the classic 4x4 adjugate), in double to keep near-singular TRS matrices accurate.
    double a[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = m[i];
    }
    double inv[16];
    // inv collects the adjugate, that is, the transposed cofactors not yet divided by the
    // determinant. The signs alternate like a chessboard, so an edit to one term has to keep its
    // sign and index pattern.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Row 0 of the adjugate times column 0 of the matrix gives the determinant, reusing cofactors
    // already computed.
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // Only an exact zero counts as singular: a uniform scale of 0.001 has a determinant near 1e-9
    // and still inverts. The finite test also catches NaN or infinite elements. r is still all
    // zero here, which is how callers can recognise failure.
    if (det == 0.0 || !std::isfinite(det)) {
        return r;
    }
    const double scale = 1.0 / det;
    for (int i = 0; i < 16; ++i) {
        r.m[i] = static_cast<float>(inv[i] * scale);
    }
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r(row, column) = (*this)(column, row);
        }
    }
    return r;
}

// Expands along row 0, whose elements are a[0], a[4], a[8] and a[12]. This works in float while
// Inverse uses double, so the two can disagree about a nearly singular matrix.
float Matrix4x4::Determinant() const {
    const float* a = m;
    const float c0 = a[5] * (a[10] * a[15] - a[14] * a[11]) - a[9] * (a[6] * a[15] - a[14] * a[7]) +
                     a[13] * (a[6] * a[11] - a[10] * a[7]);
    const float c1 = a[1] * (a[10] * a[15] - a[14] * a[11]) - a[9] * (a[2] * a[15] - a[14] * a[3]) +
                     a[13] * (a[2] * a[11] - a[10] * a[3]);
    const float c2 = a[1] * (a[6] * a[15] - a[14] * a[7]) - a[5] * (a[2] * a[15] - a[14] * a[3]) +
                     a[13] * (a[2] * a[7] - a[6] * a[3]);
    const float c3 = a[1] * (a[6] * a[11] - a[10] * a[7]) - a[5] * (a[2] * a[11] - a[10] * a[3]) +
                     a[9] * (a[2] * a[7] - a[6] * a[3]);
    // Signs alternate along the row. For a scale of (2, 3, 4), c0 is 12 and the other products
    // vanish, giving 24.
    return a[0] * c0 - a[4] * c1 + a[8] * c2 - a[12] * c3;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    // After a perspective matrix w is the view-space depth, so a point in the camera's own plane
    // has w = 0 and gives infinite or NaN coordinates.
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // Equivalent to w = 0, so column 3 drops out. Scale still applies, so a unit direction may not
    // stay unit length.
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Quaternion Matrix4x4::Rotation() const {
    const Vector3 right = Vector3(m[0], m[1], m[2]).Normalized();
    const Vector3 up = Vector3(m[4], m[5], m[6]).Normalized();
    const Vector3 forward = Vector3(m[8], m[9], m[10]).Normalized();
    // An axis without length has no direction to recover, so the result falls back to identity
    // before LookRotation is asked to use it.
    if (forward.SqrMagnitude() == 0.0f || up.SqrMagnitude() == 0.0f || right.SqrMagnitude() == 0.0f) {
        return Quaternion::Identity();
    }
    // right serves only the zero test above, so a negative x scale does not change the result.
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
    // Lengths cannot be negative: a scale of (-2, 1, 1) reads back as (2, 1, 1).
    return {Vector3(m[0], m[1], m[2]).Magnitude(), Vector3(m[4], m[5], m[6]).Magnitude(),
            Vector3(m[8], m[9], m[10]).Magnitude()};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Row of the left matrix times column of b. Both operands are read throughout, so
                // the sums go into a separate r, and a = a * b works.
                sum += (*this)(row, k) * b(k, column);
            }
            r(row, column) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    // Uses the full bottom row and does not divide by w; MultiplyPoint adds that step.
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
        // No tolerance, so a matrix inverted twice may not equal the original, and one holding NaN
        // does not equal itself.
        if (m[i] != o.m[i]) {
            return false;
        }
    }
    return true;
}

} // namespace engine
