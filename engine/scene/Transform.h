#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent, and the object's place in the
// hierarchy. Left-handed, y up, +z forward; angles in degrees; Euler angles apply z, then x, then y.
// World values are computed from the parent chain on every read. ChangeVersion() grows whenever the world pose
// may have changed (this transform's local values, an ancestor's, or the parent itself), so physics and
// rendering can tell that an object moved without comparing poses.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace engine {

/// Frame of reference of Rotate and Translate.
enum class Space { World, Self };

/// The pose of an object and its place among its parent's children.
class Transform : public Component {
public:
    Transform() = default;

    /// World position, metres.
    Vector3 GetPosition() const;
    /// Sets the world position; throws std::logic_error for a non-finite vector.
    void SetPosition(Vector3 position);
    /// Position relative to the parent, in the parent's (scaled) space.
    Vector3 GetLocalPosition() const { return localPosition; }
    /// Sets the local position; throws std::logic_error for a non-finite vector.
    void SetLocalPosition(Vector3 position);
    /// World rotation.
    Quaternion GetRotation() const;
    /// Sets the world rotation (normalised); throws std::logic_error for a non-finite quaternion.
    void SetRotation(Quaternion rotation);
    /// Rotation relative to the parent.
    Quaternion GetLocalRotation() const { return localRotation; }
    /// Sets the local rotation (normalised); throws std::logic_error for a non-finite quaternion.
    void SetLocalRotation(Quaternion rotation);
    /// Scale relative to the parent.
    Vector3 GetLocalScale() const { return localScale; }
    /// Sets the local scale; throws std::logic_error for a non-finite vector.
    void SetLocalScale(Vector3 scale);
    /// Approximate world scale: the product of the local scales up the chain (exact without rotated
    /// non-uniform parents).
    Vector3 GetLossyScale() const;
    /// World rotation as Euler angles in degrees, each in [0, 360).
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    /// Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    Vector3 GetLocalEulerAngles() const { return localRotation.EulerAngles(); }
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    /// Sets world position and rotation together.
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// Sets local position, rotation and scale together.
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    /// World +z axis of the object.
    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    /// World +y axis of the object.
    Vector3 Up() const { return GetRotation() * Vector3::Up(); }
    /// World +x axis of the object.
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    /// Turns the object so that its +z axis points along the direction (ignored when zero).
    void SetForward(Vector3 direction);

    /// Moves the object under a new parent (null for the root), keeping its world pose when asked; throws
    /// std::logic_error when the parent is this transform, one of its descendants, or in another scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The parent, or null at the root.
    Transform* GetParent() const;
    /// The topmost ancestor (itself at the root).
    Transform* GetRoot() const;
    /// True when this transform is the other one or below it.
    bool IsChildOf(const Transform* other) const;
    /// Number of direct children.
    int ChildCount() const;
    /// Direct child by sibling index; throws std::logic_error out of range.
    Transform* GetChild(int index) const;
    /// The first direct child with this name; "a/b" walks down by names. Inactive children count. Null if none.
    Transform* Find(std::string_view name) const;
    /// Moves every child to the scene root, keeping its world pose.
    void DetachChildren();
    /// Index among the siblings (the parent's children, or the scene's roots).
    int GetSiblingIndex() const;
    /// Moves to this index among the siblings, clamped to the valid range.
    void SetSiblingIndex(int index);
    /// Moves to the front of the siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves to the end of the siblings.
    void SetAsLastSibling();

    /// Local point to world space (position, rotation and scale of the chain).
    Vector3 TransformPoint(Vector3 point) const;
    /// World point to local space.
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Local direction to world space: rotation only, length kept.
    Vector3 TransformDirection(Vector3 direction) const;
    /// World direction to local space: rotation only.
    Vector3 InverseTransformDirection(Vector3 direction) const;
    /// Local vector to world space: rotation and scale, no translation.
    Vector3 TransformVector(Vector3 vector) const;
    /// World vector to local space: rotation and scale, no translation.
    Vector3 InverseTransformVector(Vector3 vector) const;
    /// Local-to-world matrix of the chain.
    Matrix4x4 LocalToWorldMatrix() const;
    /// World-to-local matrix of the chain.
    Matrix4x4 WorldToLocalMatrix() const;

    /// Turns +z towards the world point with the given up hint (nothing when the point is the position).
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    /// Turns +z towards the target's position.
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up());
    /// Rotates by Euler angles in degrees, about the object's own axes (Self) or the world's.
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
    /// Rotates by an angle in degrees about an axis of the object (Self) or of the world.
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    /// Rotates about a world axis through a world point, by degrees.
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    /// Moves by a translation along the object's own axes (Self, unscaled) or the world's.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);

    /// Grows whenever the world pose may have changed; compare with a remembered value.
    uint64_t ChangeVersion() const;

protected:
    void CheckDestroyable() const override;

private:
    friend class Scene;
    void Touch();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    uint64_t stamp = 0;
};

} // namespace engine
