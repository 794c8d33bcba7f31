/*
 * Creates objects through their scene, attaches components, and passes activity changes and
 * destruction on to that scene. The scene pointer is set at construction, and the sibling order
 * lives either in the parent's child list or in the scene's roots. Changes made here reach the
 * single hierarchy listener only after the scene has run its activation work.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/HierarchyListener.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace engine {

namespace {
HierarchyListener hierarchyListener = nullptr;
} // namespace

void SetHierarchyListener(HierarchyListener listener) {
    hierarchyListener = listener;
}

void NotifyHierarchyChanged(GameObject& object) {
    if (hierarchyListener != nullptr) {
        hierarchyListener(object);
    }
}

GameObject::GameObject(Scene& scene, std::string name) : Object(std::move(name)), scene(&scene) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A parent decides the scene, even when another one is current.
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : Scene::Current();
    if (!scene) {
        throw std::logic_error("[GameObject] cannot create '" + name + "': there is no current scene");
    }
    return scene->CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    Scene* scene = Scene::Current();
    return scene ? scene->Find(name) : nullptr;
}

void GameObject::SetLayer(int newLayer) {
    // Checked before the assignment, so a rejected value such as 32 leaves the old layer in place.
    if (newLayer < 0 || newLayer >= LAYER_COUNT) {
        throw std::logic_error("[GameObject] layer " + std::to_string(newLayer) + " is outside 0..31");
    }
    layer = newLayer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    // During destruction the flag is still recorded, but neither the scene nor the listener hears
    // of it.
    if (!IsBeingDestroyed()) {
        scene->RefreshActivation(this);
        NotifyHierarchyChanged(*this);
    }
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> component) {
    if (IsDestroyed()) {
        throw std::logic_error("[GameObject] cannot add a component to the destroyed object '" + GetName() + "'");
    }
    // An object has exactly one Transform. The unique_ptr still owns the rejected component and
    // frees it when the exception unwinds.
    if (dynamic_cast<Transform*>(component.get())) {
        throw std::logic_error("[GameObject] '" + GetName() + "' already has its Transform");
    }
    Component* raw = component.get();
    // These fields must be complete before activation: Awake may use the owner, and order with
    // serial decides when hooks run.
    raw->gameObject = this;
    raw->SetName(GetName());
    raw->lifecycle.serial = Scene::NextSerial();
    raw->lifecycle.order = raw->ExecutionOrder();
    raw->lifecycle.typeIndex = detail::ComponentTypeIndex(typeid(*raw));
    // Ownership passes to the list before Awake can run, so a look-up from that hook finds the new
    // component. The raw pointer stays valid because only the unique_ptr moves.
    components.push_back(std::move(component));
    if (activeInHierarchy) {
        scene->ActivateComponent(raw);
    }
    NotifyHierarchyChanged(*this);
    return raw;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) {
        throw std::logic_error("[GameObject] component index " + std::to_string(index) + " out of range");
    }
    return components[static_cast<size_t>(index)].get();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::logic_error("[GameObject] child index " + std::to_string(index) + " out of range on '" + GetName() +
                               "'");
    }
    return children[static_cast<size_t>(index)];
}

// Returns the live list, not a copy, so edits through it change the real sibling order.
std::vector<GameObject*>& GameObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

void GameObject::DestroyNow() {
    scene->DestroyObjectNow(this);
}

} // namespace engine
