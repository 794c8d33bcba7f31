/*
 * Builds, blends and takes apart rotation quaternions without shared state. Angles arrive in
 * degrees and are halved in radians for the sines and cosines. Since q and -q are the same
 * rotation, the blends flip one input when the dot product is negative, and Angle and == use its
 * absolute value. FromBasis, FromToRotation and the blends end in Normalize, which turns a
 * near-zero result into identity. LookRotation falls back to FromToRotation, and that to AngleAxis
 * for opposite directions.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Quaternion from an orthonormal basis given as the rotated x, y and z axes (the matrix columns).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // For an orthonormal basis the trace is 4w² - 1, so s is 4w here. A quarter turn about Up has
    // trace 1, s = 2.828, y = 2 / 2.828 = 0.707 and w = 0.707.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // With the trace at or below 0, |w| is at most 0.5, so the largest of x, y and z is at
        // least 0.5 in size. Choosing the largest diagonal entry finds it and keeps the divisor s
        // at 2 or more.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -390 becomes -30, and the next step lifts it to 330.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative value plus 360 rounds to exactly 360 in floats.
    if (wrapped >= 360.0f) {
        wrapped = 0.0f;
    }
    // Adding positive zero turns a -0 (from fmod(-360, 360), for example) into plain 0.
    return wrapped + 0.0f;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::DEG2RAD * 0.5f;
    const float hy = y * Mathf::DEG2RAD * 0.5f;
    const float hz = z * Mathf::DEG2RAD * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // The rightmost factor acts first, so changing this order changes the angle convention that
    // EulerAngles inverts.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float length = axis.Magnitude();
    if (length < 1e-6f) {
        return Identity();
    }
    const float half = angle * Mathf::DEG2RAD * 0.5f;
    // Dividing by length normalises the axis in the same step: 90 degrees about (0, 2, 0) gives s
    // = 0.354 and y = 0.707.
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const float forwardLength = forward.Magnitude();
    if (forwardLength < 1e-6f) {
        return Identity();
    }
    const Vector3 zAxis = forward / forwardLength;
    Vector3 xAxis = Vector3::Cross(up, zAxis);
    const float xLength = xAxis.Magnitude();
    // A zero up, or one parallel to forward, leaves no usable right axis to divide by.
    if (xLength < 1e-6f) {
        return FromToRotation(Vector3::Forward(), zAxis);
    }
    xAxis = xAxis / xLength;
    // The cross product of two perpendicular unit vectors is already unit length, so no further
    // normalisation is needed.
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    // The exact comparison works because Normalized returns exactly zero for vectors too short to
    // have a direction.
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    const float dot = Vector3::Dot(a, b);
    // Near a half turn both the cross product and 1 + dot vanish, and Normalize would return
    // identity instead of a turn.
    if (dot < -0.999999f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // When from lies along Right the first cross product is zero; Up is then certainly not
        // parallel to it.
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // This is the half-angle quaternion scaled by 2cos(half), so normalising gives the rotation
    // without trigonometry. At 90 degrees the vector part has length 1 and w is 1; both become
    // 0.707.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // Below about 3.6 degrees of rotation sinTheta gets small enough to make the divisions
    // imprecise, and at 0 they would fail. A linear blend is nearly identical there.
    if (cosine > 0.9995f) {
        return LerpUnclamped(a, b, t);
    }
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    // The weights give constant angular speed. For rotations 90 degrees apart theta is 45 degrees,
    // and t = 0.5 gives both weights 0.383 / 0.707 = 0.541.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, so this avoids dividing by zero and
    // lands exactly on the target.
    if (angle == 0.0f) {
        return to;
    }
    // A 30 degree limit on a 90 degree gap gives t = 1/3. Only the upper end is capped, so a
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // The cutoff matches ==, so rotations less than about 0.16 degrees apart measure as 0. The
    // factor 2 is there because the dot product is the cosine of half the angle.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::RAD2DEG;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < 1e-6f) {
        return Identity();
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz; sin(x) = -R12, y = atan2(R02, R22), z = atan2(R10, R11).
    const Quaternion q = Normalize(*this);
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sinX = Mathf::Clamp(-r12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        ex = sinX > 0.0f ? 90.0f : -90.0f;
        const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // Near the poles only a combination of y and z is recoverable: Euler(90, 50, 20) reads
        // back as (90, 30, 0).
        ey = std::atan2(-r20, r00) * Mathf::RAD2DEG;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * Mathf::RAD2DEG;
        const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        // Both arguments carry the same positive factor cos(x), which cancels in atan2; the same
        // holds for z below.
        ey = std::atan2(r02, r22) * Mathf::RAD2DEG;
        ez = std::atan2(r10, r11) * Mathf::RAD2DEG;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // Taking the form with w >= 0 keeps the angle within 0 to 180: 270 degrees about Up is
    // reported as 90 about Down.
    if (q.w < 0.0f) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    const float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-6f) {
        angle = 0.0f;
        axis = Vector3::Right();
        return;
    }
    // atan2 stays accurate for small angles, where acos of a w close to 1 loses precision.
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::RAD2DEG;
    axis = Vector3(q.x, q.y, q.z) / sinHalf;
}

bool Quaternion::operator==(Quaternion o) const {
    return std::fabs(Dot(*this, o)) > 0.999999f;
}

} // namespace engine
