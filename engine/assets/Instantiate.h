#pragma once
// Scene copies of templates and of live objects.
//
//     auto coin = Resources::Load<Template>("Prefabs/_Level/CollectableCoin");
//     GameObject* copy = Instantiate(coin);                   // at the scene root, named "CollectableCoin(Clone)"
//     Collectable* again = Instantiate(*someCollectable);     // copy of a live object, returns the copy's component
//
// A copy's objects and components are made inactive, given their fields, their references into the copied tree
// pointed at the copy's own objects (references to anything else kept as they are), and only then activated as
// the original was, so Awake and OnEnable see finished fields; a root stored inactive stays inactive. Copies of
// templates count as loaded objects (positive instance ids); copies of live objects as made at run time.
// The copy's root is named after the original plus "(Clone)". Failures log one line and give null.

#include "engine/scene/GameObject.h"

#include <memory>
#include <type_traits>

namespace engine {

class Template;
class Transform;

/// A copy of the template at the scene root with the template's pose, or under the parent with that pose as
/// its local pose; null (logged) when the template is unloaded or its fields do not fit.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
/// As above; null (logged) for a null template.
GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr);
/// A deep copy of a live object tree: at the scene root with the original's world pose, or under the parent
/// with the original's local pose. Components of unregistered types are left out (logged).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

namespace detail {
/// The copy's component that corresponds to the original's one, after copying the original's object.
Component* InstantiateComponent(const Component& original, Transform* parent);
} // namespace detail

/// A copy of the component's object tree; returns the copy's component of the same place and type.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
    return static_cast<T*>(detail::InstantiateComponent(original, parent));
}

} // namespace engine
