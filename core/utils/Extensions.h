#pragma once
// Extension functions on scene objects, transforms and vectors: each takes the extended object first.
//
//     DromelX::GameObjectExtensions::GetOrAddComponent_<engine::Rigidbody>(*object);
//     DromelX::TransformExtensions::SetPositionX_(*transform, 2.0f);

#include "core/utils/Utils.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <vector>

namespace DromelX {

/// Extensions of components.
class ComponentExtensions {
public:
    /// The T on the component's object, added when missing.
    template <typename T> static T* GetOrAddComponent_(const engine::Component& component) {
        return component.GetGameObject()->GetOrAddComponent<T>();
    }
};

/// Extensions of scene objects.
class GameObjectExtensions {
public:
    /// The T on the object, added when missing.
    template <typename T> static T* GetOrAddComponent_(engine::GameObject& go) { return go.GetOrAddComponent<T>(); }
    /// The Ts of the object and its descendants in the engine's order; without those on the object itself when
    /// skipSelf.
    template <typename T>
    static std::vector<T*> GetComponentsInChildren_(const engine::GameObject& go, bool includeInactive, bool skipSelf) {
        std::vector<T*> all = go.GetComponentsInChildren<T>(includeInactive);
        if (skipSelf) {
            std::erase_if(all, [&](T* t) { return t->GetGameObject() == &go; });
        }
        return all;
    }
    /// Utils::IsInLayerMask with the object's layer.
    static bool IsInLayerMask_(const engine::GameObject& go, int32_t mask) {
        return Utils::IsInLayerMask(go.GetLayer(), mask);
    }
    /// Sets the layer of the object and of all its descendants.
    static void ChangeLayerInChildren_(engine::GameObject& go, int newLayer) {
        Utils::SetLayerWithChildren(go.GetTransform(), newLayer);
    }
};

/// Extensions of vectors.
class Vector3Extensions {
public:
    /// Each component rounded half to even at decimals places.
    static engine::Vector3 Round_(engine::Vector3 v, int decimals) {
        return {FloatExtensions::Round_(v.x, decimals), FloatExtensions::Round_(v.y, decimals),
                FloatExtensions::Round_(v.z, decimals)};
    }
};

/// Extensions of 2D vectors.
class Vector2Extensions {
public:
    /// Each component rounded half to even at decimals places.
    static engine::Vector2 Round_(engine::Vector2 v, int decimals) {
        return {FloatExtensions::Round_(v.x, decimals), FloatExtensions::Round_(v.y, decimals)};
    }
};

/// Extensions of transforms; each setter reads the vector, replaces one coordinate and writes it back.
class TransformExtensions {
public:
    /// Local position zero, local rotation identity, local scale one.
    static void Reset_(engine::Transform& t);
    /// The point mapped by the world position and rotation, with scale one.
    static engine::Vector3 TransformPointUnscaled_(const engine::Transform& t, engine::Vector3 position) {
        return t.GetPosition() + t.GetRotation() * position;
    }
    /// The inverse of TransformPointUnscaled_.
    static engine::Vector3 InverseTransformPointUnscaled_(const engine::Transform& t, engine::Vector3 position) {
        return engine::Quaternion::Inverse(t.GetRotation()) * (position - t.GetPosition());
    }

    static void SetPositionX_(engine::Transform& t, float x);
    static void SetPositionY_(engine::Transform& t, float y);
    static void SetPositionZ_(engine::Transform& t, float z);
    static void SetLocalPositionX_(engine::Transform& t, float x);
    static void SetLocalPositionY_(engine::Transform& t, float y);
    static void SetLocalPositionZ_(engine::Transform& t, float z);
    /// World Euler angles, degrees.
    static void SetEulerAnglesX_(engine::Transform& t, float x);
    static void SetEulerAnglesY_(engine::Transform& t, float y);
    static void SetEulerAnglesZ_(engine::Transform& t, float z);
    /// Local Euler angles, degrees.
    static void SetLocalEulerAnglesX_(engine::Transform& t, float x);
    static void SetLocalEulerAnglesY_(engine::Transform& t, float y);
    static void SetLocalEulerAnglesZ_(engine::Transform& t, float z);
    static void SetLocalScaleX_(engine::Transform& t, float x);
    static void SetLocalScaleY_(engine::Transform& t, float y);
    static void SetLocalScaleZ_(engine::Transform& t, float z);
};

} // namespace DromelX
