/*
 * Stores position, rotation and scale relative to the parent and works out world values on each
 * call by walking up the parent chain. World setters convert through the parent into local values;
 * the setters reject non-finite input before writing and then stamp the transform, so that
 * ChangeVersion shows the change. Hierarchy edits go through the GameObject's sibling lists and
 * Scene::Reparent.
 */
#include "engine/scene/Transform.h"
#include "engine/scene/HierarchyListener.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// One counter for all transforms: a fresh stamp is larger than every stamp before it, so the largest stamp along a
// parent chain changes whenever anything on the chain changes.
uint64_t nextStamp = 0;

// Stops NaN and infinity before they are stored, as they would spread through the matrix products
// to all descendants.
void CheckFinite(Vector3 v, const char* what) {
    if (!v.IsFinite()) {
        throw std::logic_error(std::string("[Transform] ") + what + " must be finite");
    }
}

void CheckFinite(Quaternion q, const char* what) {
    if (!q.IsFinite()) {
        throw std::logic_error(std::string("[Transform] ") + what + " must be finite");
    }
}

// A zero divisor gives 0 instead of infinity or NaN, which SetLocalScale would reject with an
// exception.
float SafeDivide(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

} // namespace

void Transform::Touch() {
    stamp = ++nextStamp;
}

// With own stamp 5 and a parent at 9 the version is 9; touching either one next gives 10. Moving a
// parent therefore changes the version of its descendants without visiting them.
uint64_t Transform::ChangeVersion() const {
    uint64_t version = stamp;
    for (const Transform* p = GetParent(); p; p = p->GetParent()) {
        version = std::max(version, p->stamp);
    }
    return version;
}

// Throws unconditionally, since code such as GetParent takes the Transform of a GameObject for
// granted.
void Transform::CheckDestroyable() const {
    throw std::logic_error("[Transform] a Transform cannot be destroyed on its own; destroy its GameObject");
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    const Transform* parent = GetParent();
    // The parent's matrix stands on the left, so the local one applies first. A child at local (1,
    // 0, 0) under an unrotated root at (10, 0, 0) with scale 2 lands at (12, 0, 0).
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

// Only the parent's matrix is used, so the transform's own rotation and scale play no part in the
// conversion.
void Transform::SetPosition(Vector3 position) {
    CheckFinite(position, "position");
    const Transform* parent = GetParent();
    localPosition = parent ? parent->InverseTransformPoint(position) : position;
    Touch();
}

void Transform::SetLocalPosition(Vector3 position) {
    CheckFinite(position, "local position");
    localPosition = position;
    Touch();
}

Quaternion Transform::GetRotation() const {
    Quaternion rotation = localRotation;
    for (const Transform* p = GetParent(); p; p = p->GetParent()) {
        // Each ancestor multiplies from the left, so the rotation nearest to this transform
        // applies first.
        rotation = p->localRotation * rotation;
    }
    return rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    CheckFinite(rotation, "rotation");
    const Transform* parent = GetParent();
    const Quaternion world = Quaternion::Normalize(rotation);
    // Solves world = parent * local for the local part. With a parent turned 30 degrees about Y
    // and a wanted 90 about Y, the local rotation is 60. Normalizing again limits rounding drift.
    localRotation = parent ? Quaternion::Normalize(Quaternion::Inverse(parent->GetRotation()) * world) : world;
    Touch();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    CheckFinite(rotation, "local rotation");
    localRotation = Quaternion::Normalize(rotation);
    Touch();
}

void Transform::SetLocalScale(Vector3 scale) {
    CheckFinite(scale, "local scale");
    localScale = scale;
    Touch();
}

// Multiplies the scales axis by axis and ignores rotations, so it is only an approximation when a
// rotated child sits under an unevenly scaled parent.
Vector3 Transform::GetLossyScale() const {
    Vector3 scale = localScale;
    for (const Transform* p = GetParent(); p; p = p->GetParent()) {
        scale = Vector3::Scale(p->localScale, scale);
    }
    return scale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

// A zero vector has no direction and leaves the rotation as it is.
void Transform::SetForward(Vector3 direction) {
    if (direction.SqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction));
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* object = GetGameObject();
    GameObject* newParent = parent ? parent->GetGameObject() : nullptr;
    if (newParent == object->GetParent()) {
        return;
    }
    // The world pose is read before Reparent, because these getters follow the current parent
    // chain and would give other values afterwards.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    object->GetScene()->Reparent(object, newParent);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3; an axis on which the
        // parent's scale is 0 gets a local 0.
        const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3::One();
        SetLocalScale(Vector3(SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                              SafeDivide(scale.z, parentScale.z)));
    }
}

Transform* Transform::GetParent() const {
    const GameObject* parent = GetGameObject()->GetParent();
    return parent ? parent->GetTransform() : nullptr;
}

Transform* Transform::GetRoot() const {
    const Transform* t = this;
    while (Transform* p = t->GetParent()) {
        t = p;
    }
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself. A null argument gives false, as the walk ends before
// comparing null.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->GetParent()) {
        if (t == other) {
            return true;
        }
    }
    return false;
}

int Transform::ChildCount() const {
    return GetGameObject()->ChildCount();
}

Transform* Transform::GetChild(int index) const {
    return GetGameObject()->GetChild(index)->GetTransform();
}

// Searches direct children part by part, inactive ones included, unlike Scene::Find. The first
// match on a level is final, and an empty name gives null.
Transform* Transform::Find(std::string_view name) const {
    const Transform* node = this;
    while (!name.empty()) {
        const size_t slash = name.find('/');
        const std::string_view part = name.substr(0, slash);
        name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
        const Transform* next = nullptr;
        for (GameObject* child : node->GetGameObject()->Children()) {
            if (child->GetName() == part) {
                next = child->GetTransform();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
    }
    return node == this ? nullptr : const_cast<Transform*>(node);
}

// Each SetParent removes the child from the list, which ends the loop. Taking the last one first
// sends children A, B, C to the root list as C, B, A.
void Transform::DetachChildren() {
    while (ChildCount() > 0) {
        GetChild(ChildCount() - 1)->SetParent(nullptr, true);
    }
}

int Transform::GetSiblingIndex() const {
    const GameObject* object = GetGameObject();
    const std::vector<GameObject*>& siblings = object->Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), object) - siblings.begin());
}

// The index counts positions after the object has been taken out. Moving A to 2 in A, B, C, D
// gives B, C, A, D, and an index of 99 is clamped to 3, the end.
void Transform::SetSiblingIndex(int index) {
    GameObject* object = GetGameObject();
    std::vector<GameObject*>& siblings = object->Siblings();
    std::erase(siblings, object);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, object);
    NotifyHierarchyChanged(*object);
}

void Transform::SetAsLastSibling() {
    // The size is one past the last valid index here, and SetSiblingIndex clamps it to the end.
    SetSiblingIndex(static_cast<int>(GetGameObject()->Siblings().size()));
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

// Applies rotation only, so the length is kept; TransformVector also applies scale, and
// TransformPoint position as well.
Vector3 Transform::TransformDirection(Vector3 direction) const {
    return GetRotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(GetRotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return WorldToLocalMatrix().MultiplyVector(vector);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - GetPosition();
    // When both positions are the same there is no direction to look in, and the rotation stays.
    if (direction.SqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.GetPosition(), worldUp);
}

// Multiplying on the right turns about the transform's own axes, multiplying the world rotation on
// the left turns about the world's axes.
void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerAngles);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation * q);
    } else {
        SetRotation(q * GetRotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation * q);
    } else {
        SetRotation(q * GetRotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the point and adds the point back. Half a turn about Y around (2, 0,
    // 0) takes (3, 0, 0) to (1, 0, 0).
    SetPosition(point + q * (GetPosition() - point));
    SetRotation(q * GetRotation());
}

// In Self space the translation is turned but not scaled, so moving by 1 covers one world unit
// whatever the scale.
void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(GetPosition() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

} // namespace engine
