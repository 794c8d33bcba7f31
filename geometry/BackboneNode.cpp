/*
 * Turns a path sample into a usable frame and blends neighbouring samples. The point and direction
 * transforms read the rotation through Rotation(), so a node holding four zeros behaves as
 * unrotated instead of collapsing points onto its position. The two CalculateRotation overloads
 * build such frames from a tangent and a twist.
 */
#include "geometry/BackboneNode.h"

#include "engine/math/Mathf.h"
#include "engine/serial/FieldList.h"

namespace Vexa {

using engine::Quaternion;
using engine::Vector3;

BackboneNode::BackboneNode(float t, float distanceTo0, float distanceTo1, Vector3 position, Quaternion rotation,
                           float width)
    : t(t), distanceTo0(distanceTo0), distanceTo1(distanceTo1), position(position), rotation(rotation), width(width) {}

Quaternion BackboneNode::Rotation() const {
    using engine::Mathf;
    if (Mathf::Approximately(rotation.x, 0.0f) && Mathf::Approximately(rotation.y, 0.0f) &&
        Mathf::Approximately(rotation.z, 0.0f) && Mathf::Approximately(rotation.w, 0.0f)) {
        return Quaternion::Identity();
    }
    return rotation;
}

engine::Matrix4x4 BackboneNode::localToWorldMatrix() {
    // The repaired rotation is written back to the node, which is why this method is not const.
    // The scale stays one, so width has no part in the matrix.
    rotation = Rotation();
    return engine::Matrix4x4::TRS(position, rotation, Vector3::One());
}

Vector3 BackboneNode::TransformPoint(Vector3 point) const {
    return position + Rotation() * point;
}

Vector3 BackboneNode::TransformDirection(Vector3 direction) const {
    return Rotation() * direction;
}

Vector3 BackboneNode::InverseTransformPoint(Vector3 point) const {
    // Undoes TransformPoint in reverse order: translation first, then rotation. With position (0,
    // 0, 10) and no rotation, (1, 0, 12) becomes (1, 0, 2).
    return Quaternion::Inverse(Rotation()) * (point - position);
}

Vector3 BackboneNode::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

BackboneNode BackboneNode::Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t) {
    if (t < 0.0f) {
        return nodeA;
    }
    if (t > 1.0f) {
        return nodeB;
    }
    using engine::Mathf;
    // Both distances blend with the same t, so their sum holds between nodes of one path: 2 and 8
    // towards 6 and 4 at t 0.25 gives 3 and 7.
    return BackboneNode(
        Mathf::LerpUnclamped(nodeA.t, nodeB.t, t), Mathf::LerpUnclamped(nodeA.distanceTo0, nodeB.distanceTo0, t),
        Mathf::LerpUnclamped(nodeA.distanceTo1, nodeB.distanceTo1, t),
        Vector3::LerpUnclamped(nodeA.position, nodeB.position, t),
        Quaternion::Lerp(nodeA.Rotation(), nodeB.Rotation(), t), Mathf::LerpUnclamped(nodeA.width, nodeB.width, t));
}

Quaternion BackboneNode::CalculateRotation(Vector3 forward, float twist) {
    // The roll is the right-hand factor, so it acts in the node's own frame and leaves forward
    // unchanged.
    return Quaternion::LookRotation(forward) * Quaternion::Euler(0.0f, 0.0f, twist);
}

Quaternion BackboneNode::CalculateRotation(Vector3 forward, float twist, Vector3 up) {
    return Quaternion::LookRotation(forward, up) * Quaternion::Euler(0.0f, 0.0f, twist);
}

engine::FieldList<BackboneNode> BackboneNode::Fields() {
    return engine::FieldList<BackboneNode>("BackboneNode")
        .Add("t", &BackboneNode::t)
        .Add("distanceTo0", &BackboneNode::distanceTo0)
        .Add("distanceTo1", &BackboneNode::distanceTo1)
        .Add("position", &BackboneNode::position)
        .Add("rotation", &BackboneNode::rotation)
        .Add("width", &BackboneNode::width);
}

} // namespace Vexa
