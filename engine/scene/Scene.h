#pragma once
// Scene: owns the objects of one world, runs their lifecycle hooks in execution order and their routines.
// The frame loop (Application) calls the Run* phases; game code creates, finds and destroys objects.
// The newest scene is current (Scene::Current); destroying a scene destroys its objects with their hooks.

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Transform;

/// One world of objects.
class Scene {
public:
    /// Makes an empty scene and makes it current.
    explicit Scene(std::string name = "Scene");
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Destroys every object (OnDisable, OnDestroy) and stops being current.
    ~Scene();

    /// The scene game code works in, or null.
    static Scene* Current();
    /// Makes a scene current (null for none); restarts Time::TimeSinceSceneLoad.
    static void SetCurrent(Scene* scene);

    const std::string& GetName() const { return name; }

    /// Makes an active object with a Transform, at the root or under the parent.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    /// The root objects in sibling order.
    const std::vector<GameObject*>& RootObjects() const { return roots; }
    /// The first active object with this name, depth first; a path "a/b/c" walks from a root object named a.
    GameObject* Find(std::string_view name) const;
    /// The first active object with this tag, depth first.
    GameObject* FindWithTag(std::string_view tag) const;
    /// Every active object with this tag, depth first.
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// The first component of type T on an active object (any object when asked), depth first; or null.
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(
            [&](GameObject* o) {
                found = o->GetComponent<T>();
                return found != nullptr;
            },
            includeInactive);
        return found;
    }
    /// Every component of type T on active objects (any object when asked), depth first.
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        Visit(
            [&](GameObject* o) {
                for (T* t : o->GetComponents<T>()) {
                    found.push_back(t);
                }
                return false;
            },
            includeInactive);
        return found;
    }
    /// Number of objects alive in the scene, inactive ones included.
    int ObjectCount() const;

    /// Frame loop: Start for components that are due, then the fixed hooks.
    void RunFixedUpdate();
    /// Frame loop: Start for components that are due, then the per-frame hooks.
    void RunUpdate();
    /// Frame loop: resumes the routines whose wait is over.
    void RunRoutines();
    /// Frame loop: the late hooks.
    void RunLateUpdate();
    /// Delivers OnApplicationPause to the live components.
    void BroadcastApplicationPause(bool paused);
    /// Delivers OnApplicationFocus to the live components.
    void BroadcastApplicationFocus(bool focused);
    /// Delivers OnApplicationQuit to the live components.
    void BroadcastApplicationQuit();
    /// Frees the memory of objects destroyed so far; the frame loop calls it once no hook is running.
    void ReleaseDestroyed();

    /// The routines of this scene.
    RoutineRunner& Routines();
    /// Number of components that receive per-frame hooks right now.
    int RunningComponentCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    struct Impl;

    /// Visits objects depth first in sibling order until the visitor returns true; skips inactive subtrees
    /// unless asked.
    template <typename F> void Visit(F&& visitor, bool includeInactive) const {
        for (GameObject* root : roots) {
            if (VisitFrom(root, visitor, includeInactive)) {
                return;
            }
        }
    }
    template <typename F> static bool VisitFrom(GameObject* o, F& visitor, bool includeInactive) {
        if (!includeInactive && !o->ActiveInHierarchy()) {
            return false;
        }
        if (visitor(o)) {
            return true;
        }
        for (GameObject* child : o->Children()) {
            if (VisitFrom(child, visitor, includeInactive)) {
                return true;
            }
        }
        return false;
    }

    // Lifecycle steps, called by GameObject, Component and Behaviour.
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);
    void RefreshActivation(GameObject* root);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Reparent(GameObject* object, GameObject* newParent);
    void FlushStarts();
    /// Creation order of components, shared by all scenes: ties of the execution order go to the older one.
    static uint64_t NextSerial();

    std::string name;
    std::vector<GameObject*> roots;
    std::unique_ptr<Impl> impl;
};

} // namespace engine
