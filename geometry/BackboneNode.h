#pragma once
// One sample of a Backbone: where it lies on the path, its frame (local z along the path, y the track's up, x to
// the track's right) and the track width there. Generators walk a path through its nodes; items keep node arrays
// as snapshots for their surface points. Metres, unit quaternions.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serial/FieldListFwd.h"

namespace Vexa {

/// A path sample with position, frame, width and distances to both ends.
class BackboneNode {
public:
    float t = 0.0f;           ///< Curve parameter of the sample, 0..1.
    float distanceTo0 = 0.0f; ///< Arc length from the path's start, metres.
    float distanceTo1 = 0.0f; ///< Arc length to the path's end, metres.
    engine::Vector3 position; ///< Point on the curve, the owning item's space, metres.
    /// The node's frame; four zeros (a node read from incomplete data) count as the identity.
    engine::Quaternion rotation;
    float width = 0.0f; ///< Track width at the sample, metres.

    BackboneNode() = default;
    /// A node from its six values.
    BackboneNode(float t, float distanceTo0, float distanceTo1, engine::Vector3 position, engine::Quaternion rotation,
                 float width);

    /// Translation-rotation matrix of the node (an all-zero rotation is replaced by the identity first).
    engine::Matrix4x4 localToWorldMatrix();
    /// position + rotation * point.
    engine::Vector3 TransformPoint(engine::Vector3 point) const;
    /// rotation * direction.
    engine::Vector3 TransformDirection(engine::Vector3 direction) const;
    /// The point in the node's frame.
    engine::Vector3 InverseTransformPoint(engine::Vector3 point) const;
    /// The direction in the node's frame.
    engine::Vector3 InverseTransformDirection(engine::Vector3 direction) const;
    /// rotation * (0, 0, 1).
    engine::Vector3 forward() const { return Rotation() * engine::Vector3::Forward(); }
    /// rotation * (0, 1, 0).
    engine::Vector3 up() const { return Rotation() * engine::Vector3::Up(); }

    /// A copy of nodeA for t below 0, of nodeB above 1, else values interpolated linearly and rotations by the
    /// normalised shorter-arc lerp.
    static BackboneNode Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t);
    /// Look(forward) x Roll(twist): local z along forward, world up kept, then twist degrees about local z.
    static engine::Quaternion CalculateRotation(engine::Vector3 forward, float twist);
    /// Look(forward, up) x Roll(twist).
    static engine::Quaternion CalculateRotation(engine::Vector3 forward, float twist, engine::Vector3 up);

    static engine::FieldList<BackboneNode> Fields();

private:
    /// The rotation, with four zeros read as the identity.
    engine::Quaternion Rotation() const;
};

} // namespace Vexa
