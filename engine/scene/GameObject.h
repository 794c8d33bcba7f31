#pragma once
// GameObject: a node of the scene graph with a name, tag, layer, active flag, exactly one Transform, further
// components, a parent and ordered children. Objects are made by Scene::CreateGameObject or GameObject::Create and
// owned by their scene; hold the ones you do not own through Ref<GameObject>.

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Transform;

/// A scene object carrying components.
class GameObject : public Object {
public:
    /// Number of layers; layers are 0 .. LAYER_COUNT - 1.
    static constexpr int LAYER_COUNT = 32;
    /// Tag of objects that were never tagged.
    static constexpr const char* UNTAGGED = "Untagged";

    /// Makes an object in the current scene, under the parent when given; throws std::logic_error without a scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// The first active object with this name in the current scene, or null.
    static GameObject* Find(std::string_view name);

    /// The object's transform (never null).
    Transform* GetTransform() const { return transform; }
    /// The scene that owns the object.
    Scene* GetScene() const { return scene; }

    const std::string& GetTag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    /// True when the tag equals the text.
    bool CompareTag(std::string_view text) const { return tag == text; }
    int GetLayer() const { return layer; }
    /// Sets the layer; throws std::logic_error outside 0..31.
    void SetLayer(int newLayer);

    /// Activates or deactivates the object; hooks of the subtree run at once (Awake/OnEnable or OnDisable).
    void SetActive(bool active);
    /// The object's own flag.
    bool ActiveSelf() const { return activeSelf; }
    /// Active itself and every ancestor active, and not being destroyed.
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    /// Adds a new component constructed from the arguments; Awake and OnEnable run at once on an active object.
    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        return static_cast<T*>(AddComponentInternal(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component of type T, or null.
    template <typename T> T* GetComponent() const {
        for (const auto& c : components) {
            if (T* t = CastComponent<T>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    /// Every component of type T in the order they were added.
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        AppendComponents(result);
        return result;
    }
    /// The first T on this object or its descendants, depth first in sibling order.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (GameObject* child : children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    /// Every T on this object and its descendants, depth first in sibling order.
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    /// The first T on this object or its ancestors, nearest first.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent) {
            if (includeInactive || o->activeInHierarchy) {
                if (T* t = o->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    /// The T on this object, added when missing.
    template <typename T> T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) {
            return t;
        }
        return AddComponent<T>();
    }

    /// Number of components, the Transform included.
    int ComponentCount() const { return static_cast<int>(components.size()); }
    /// Component by index in the order they were added; the Transform is index 0.
    Component* GetComponentAt(int index) const;

    /// The parent object, or null at the scene root.
    GameObject* GetParent() const { return parent; }
    /// Number of direct children.
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Direct child by sibling index; throws std::logic_error out of range.
    GameObject* GetChild(int index) const;
    /// The direct children in sibling order.
    const std::vector<GameObject*>& Children() const { return children; }

protected:
    void DestroyNow() override;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    GameObject(Scene& scene, std::string name);
    Component* AddComponentInternal(std::unique_ptr<Component> component);
    /// The component as a T, or null (the answer of a dynamic_cast, read from a table after the first time).
    template <typename T> static T* CastComponent(Component* c) {
        return c == nullptr ? nullptr : ComponentCast<T>(c, c->lifecycle.typeIndex);
    }
    template <typename T> void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components) {
            if (T* t = CastComponent<T>(c.get())) {
                out.push_back(t);
            }
        }
    }
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) {
            return;
        }
        AppendComponents(out);
        for (GameObject* child : children) {
            child->CollectInChildren(out, includeInactive);
        }
    }
    /// Siblings list this object is in: the parent's children or the scene's roots.
    std::vector<GameObject*>& Siblings() const;

    Scene* scene;
    Transform* transform = nullptr;
    std::string tag = UNTAGGED;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    size_t storeIndex = 0;
};

template <typename T> T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <typename T> std::vector<T*> Component::GetComponents() const {
    return gameObject->GetComponents<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject->GetComponentInParent<T>(includeInactive);
}
template <typename T> T* Component::GetOrAddComponent() const {
    return gameObject->GetOrAddComponent<T>();
}

} // namespace engine

// Every user of objects and components works with transforms: bring the class in with them.
#include "engine/scene/Transform.h"
