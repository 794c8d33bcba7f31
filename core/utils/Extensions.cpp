/*
 * Edits a single coordinate of a transform's position, Euler angles or scale, or resets all its
 * local values. The setters share three file-local helpers, one per axis, which swap the
 * coordinate in a copy of the vector. World and local setters differ only in the getter and setter
 * they pair, and both halves of a pair must stay in the same space. Nothing is remembered between
 * calls.
 */
#include "core/utils/Extensions.h"

namespace DromelX {

namespace {
// Taking v by value leaves the caller's vector alone; the changed copy is the result, so (1, 2, 3)
// with x 9 returns (9, 2, 3).
engine::Vector3 WithX(engine::Vector3 v, float x) {
    v.x = x;
    return v;
}
engine::Vector3 WithY(engine::Vector3 v, float y) {
    v.y = y;
    return v;
}
engine::Vector3 WithZ(engine::Vector3 v, float z) {
    v.z = z;
    return v;
}
} // namespace

// Acts relative to the parent: a child lands on its parent's origin with its parent's rotation,
// not at the world origin.
void TransformExtensions::Reset_(engine::Transform& t) {
    t.SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    t.SetLocalScale(engine::Vector3::One());
}

// Each call is a full read and write, so setting x and then y puts the object at (new x, old y) in
// between.
void TransformExtensions::SetPositionX_(engine::Transform& t, float x) {
    t.SetPosition(WithX(t.GetPosition(), x));
}
void TransformExtensions::SetPositionY_(engine::Transform& t, float y) {
    t.SetPosition(WithY(t.GetPosition(), y));
}
void TransformExtensions::SetPositionZ_(engine::Transform& t, float z) {
    t.SetPosition(WithZ(t.GetPosition(), z));
}
void TransformExtensions::SetLocalPositionX_(engine::Transform& t, float x) {
    t.SetLocalPosition(WithX(t.GetLocalPosition(), x));
}
void TransformExtensions::SetLocalPositionY_(engine::Transform& t, float y) {
    t.SetLocalPosition(WithY(t.GetLocalPosition(), y));
}
void TransformExtensions::SetLocalPositionZ_(engine::Transform& t, float z) {
    t.SetLocalPosition(WithZ(t.GetLocalPosition(), z));
}
// One orientation can be written as several Euler triples, so the result depends on the y and z
// that GetEulerAngles reports at this moment.
void TransformExtensions::SetEulerAnglesX_(engine::Transform& t, float x) {
    t.SetEulerAngles(WithX(t.GetEulerAngles(), x));
}
void TransformExtensions::SetEulerAnglesY_(engine::Transform& t, float y) {
    t.SetEulerAngles(WithY(t.GetEulerAngles(), y));
}
void TransformExtensions::SetEulerAnglesZ_(engine::Transform& t, float z) {
    t.SetEulerAngles(WithZ(t.GetEulerAngles(), z));
}
void TransformExtensions::SetLocalEulerAnglesX_(engine::Transform& t, float x) {
    t.SetLocalEulerAngles(WithX(t.GetLocalEulerAngles(), x));
}
void TransformExtensions::SetLocalEulerAnglesY_(engine::Transform& t, float y) {
    t.SetLocalEulerAngles(WithY(t.GetLocalEulerAngles(), y));
}
void TransformExtensions::SetLocalEulerAnglesZ_(engine::Transform& t, float z) {
    t.SetLocalEulerAngles(WithZ(t.GetLocalEulerAngles(), z));
}
void TransformExtensions::SetLocalScaleX_(engine::Transform& t, float x) {
    t.SetLocalScale(WithX(t.GetLocalScale(), x));
}
void TransformExtensions::SetLocalScaleY_(engine::Transform& t, float y) {
    t.SetLocalScale(WithY(t.GetLocalScale(), y));
}
void TransformExtensions::SetLocalScaleZ_(engine::Transform& t, float z) {
    t.SetLocalScale(WithZ(t.GetLocalScale(), z));
}

} // namespace DromelX
