#pragma once
// A pose value (position and rotation) used wherever the game places or chains things in space: level-piece
// anchors, spawn points, gate and portal poses, camera path nodes. Copied, never shared.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Vexa {

/// Position and unit rotation with local-to-world transforms in both directions.
struct OrientedPoint {
    engine::Vector3 position;    ///< World units.
    engine::Quaternion rotation; ///< Unit quaternion.

    OrientedPoint() = default;
    OrientedPoint(engine::Vector3 position, engine::Quaternion rotation) : position(position), rotation(rotation) {}

    /// Position (0, 0, 0), identity rotation.
    static OrientedPoint zero() { return {engine::Vector3::Zero(), engine::Quaternion::Identity()}; }
    /// The sentinel of a missing pose: position at the largest finite float on each axis, identity rotation.
    static OrientedPoint none();
    /// True for the sentinel (vector and rotation equality of the engine).
    bool isNone() const;

    /// rotation * (0, 0, 1).
    engine::Vector3 forward() const { return rotation * engine::Vector3::Forward(); }
    /// Look rotation along value, up as close as possible to the current up.
    void setForward(engine::Vector3 value) { rotation = engine::Quaternion::LookRotation(value, up()); }
    /// rotation * (0, 1, 0).
    engine::Vector3 up() const { return rotation * engine::Vector3::Up(); }
    /// Keeps forward, with up as close as possible to value.
    void setUp(engine::Vector3 value) { rotation = engine::Quaternion::LookRotation(forward(), value); }

    /// The local point in world space (rotation, then translation).
    engine::Vector3 TransformPoint(engine::Vector3 point) const;
    /// The local direction in world space.
    engine::Vector3 TransformDirection(engine::Vector3 direction) const;
    /// The world point in local space.
    engine::Vector3 InverseTransformPoint(engine::Vector3 point) const;
    /// The world direction in local space.
    engine::Vector3 InverseTransformDirection(engine::Vector3 direction) const;
    /// A pose local to this one, in world space (look rotation of the transformed forward and up).
    OrientedPoint TransformOrientedPoint(const OrientedPoint& orientedPoint) const;
    /// A world pose in this pose's local space.
    OrientedPoint InverseTransformOrientedPoint(const OrientedPoint& orientedPoint) const;

    /// nodeA below t = 0, nodeB above t = 1, else linear position and normalised shorter-arc rotation.
    static OrientedPoint Lerp(const OrientedPoint& nodeA, const OrientedPoint& nodeB, float t);

    /// "[OrientedPoint: position=(x, y, z), eulerAngles=(x, y, z)]".
    std::string ToString() const;

private:
    engine::Matrix4x4 LocalToWorldMatrix() const {
        return engine::Matrix4x4::TRS(position, rotation, engine::Vector3::One());
    }
};

/// "(x, y, z)" with two decimals, the default text form of vectors in logs.
std::string VectorText(engine::Vector3 v);

} // namespace Vexa
