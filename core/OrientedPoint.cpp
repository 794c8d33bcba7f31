/*
 * Moves points, directions and whole poses between a pose's local space and the world. Points go
 * through a matrix of unit scale built afresh for each call, directions through the rotation
 * alone, and whole poses combine both. A missing pose is marked by a sentinel value, which isNone
 * recognises.
 */
#include "core/OrientedPoint.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Vexa {

OrientedPoint OrientedPoint::none() {
    const float m = std::numeric_limits<float>::max();
    return {engine::Vector3(m, m, m), engine::Quaternion::Identity()};
}

bool OrientedPoint::isNone() const {
    // Differences of huge coordinates would overflow the engine's squared-distance test; compare per axis.
    const OrientedPoint sentinel = none();
    const engine::Vector3 d = position - sentinel.position;
    // Neighbouring floats of this size lie about 2e31 apart, so only an exactly equal position
    // gets below 1e-10.
    const bool samePosition =
        std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z) &&
        static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y + static_cast<double>(d.z) * d.z < 1e-10;
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    return samePosition && std::abs(engine::Quaternion::Dot(rotation, engine::Quaternion::Identity())) > 0.999999f;
}

engine::Vector3 OrientedPoint::TransformPoint(engine::Vector3 point) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

engine::Vector3 OrientedPoint::TransformDirection(engine::Vector3 direction) const {
    return rotation * direction;
}

engine::Vector3 OrientedPoint::InverseTransformPoint(engine::Vector3 point) const {
    return LocalToWorldMatrix().Inverse().MultiplyPoint3x4(point);
}

engine::Vector3 OrientedPoint::InverseTransformDirection(engine::Vector3 direction) const {
    return LocalToWorldMatrix().Inverse().MultiplyVector(direction);
}

OrientedPoint OrientedPoint::TransformOrientedPoint(const OrientedPoint& orientedPoint) const {
    OrientedPoint result;
    result.position = TransformPoint(orientedPoint.position);
    result.rotation = engine::Quaternion::LookRotation(TransformDirection(orientedPoint.forward()));
    // The first look rotation settles forward; this one keeps it and adds the roll given by the
    // transformed up.
    result.rotation = engine::Quaternion::LookRotation(result.forward(), TransformDirection(orientedPoint.up()));
    return result;
}

OrientedPoint OrientedPoint::InverseTransformOrientedPoint(const OrientedPoint& orientedPoint) const {
    OrientedPoint result;
    result.position = InverseTransformPoint(orientedPoint.position);
    result.rotation = engine::Quaternion::LookRotation(InverseTransformDirection(orientedPoint.forward()));
    result.rotation = engine::Quaternion::LookRotation(result.forward(), InverseTransformDirection(orientedPoint.up()));
    return result;
}

OrientedPoint OrientedPoint::Lerp(const OrientedPoint& nodeA, const OrientedPoint& nodeB, float t) {
    if (t < 0.0f) {
        return OrientedPoint(nodeA.position, nodeA.rotation);
    }
    if (t > 1.0f) {
        return OrientedPoint(nodeB.position, nodeB.rotation);
    }
    // With x going from 2 to 10, t = 0.25 gives 2 + 8 * 0.25 = 4.
    engine::Vector3 position = nodeA.position + (nodeB.position - nodeA.position) * t;
    return OrientedPoint(position, engine::Quaternion::Lerp(nodeA.rotation, nodeB.rotation, t));
}

std::string VectorText(engine::Vector3 v) {
    char buffer[128];
    // For example (1, 2.5, -0.126) becomes "(1.00, 2.50, -0.13)".
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buffer;
}

std::string OrientedPoint::ToString() const {
    return "[OrientedPoint: position=" + VectorText(position) + ", eulerAngles=" + VectorText(rotation.EulerAngles()) +
           "]";
}

} // namespace Vexa
