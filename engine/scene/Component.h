#pragma once
// Component: a piece of behaviour or data attached to a GameObject, with the lifecycle hooks the scene and the
// frame loop call. The rules (also pinned by the scene's tests):
// - Awake: once, when the component is added to an object that is active in the hierarchy, or when its object
//   first becomes active in the hierarchy (whether or not a Behaviour is enabled).
// - OnEnable: right after Awake and whenever the component becomes enabled and active again.
// - Start: once, before the component's first fixed or per-frame hook: at the start of the next fixed step or
//   per-frame phase after it was enabled, whichever comes first. A component added during a phase therefore gets
//   no hook of that phase (nor the late hook of that frame when it was added during the per-frame phase).
// - FixedUpdate (per fixed step), Update (per frame), LateUpdate (after all per-frame work): on started, enabled
//   components of active objects, in ascending ExecutionOrder(), ties in creation order.
// - OnDisable: when the component is disabled, its object is deactivated (also through a parent) or destroyed.
// - OnDestroy: when the component or its object is destroyed, on every component that had Awake.
// - OnApplicationPause/Focus/Quit: on enabled components of active objects, in execution order.
// Hooks are public so engine systems (physics) can deliver callbacks; game code never calls them.

#include "engine/core/Routine.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collision;
class Collider;
namespace detail {
class HookList;
}

/// Base of every component.
class Component : public Object {
public:
    /// The object this component is attached to (never null once added).
    GameObject* GetGameObject() const { return gameObject; }
    /// The object's transform.
    Transform* GetTransform() const;
    /// True when the object's tag equals the text.
    bool CompareTag(std::string_view tag) const;

    /// The first component of type T on this component's object, or null.
    template <typename T> T* GetComponent() const;
    /// Every component of type T on the object, in the order they were added.
    template <typename T> std::vector<T*> GetComponents() const;
    /// The first T on the object or its descendants, depth first; inactive objects only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on the object and its descendants, depth first in sibling order.
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on the object or its ancestors, nearest first.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    /// The T on the object, added when missing.
    template <typename T> T* GetOrAddComponent() const;

    /// Starts a routine owned by this component; on an inactive or destroyed object it logs and returns no handle.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one of this component's routines.
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine of this component.
    void StopAllRoutines();

    /// Lower values run their hooks first; read once, when the component is added.
    virtual int ExecutionOrder() const { return 0; }

    /// True between OnEnable and OnDisable: the component receives per-frame and application hooks.
    bool IsLive() const { return lifecycle.live; }
    /// True once Start has run.
    bool HasStarted() const { return lifecycle.started; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

protected:
    Component() = default;
    void DestroyNow() override;
    void CheckDestroyable() const override;
    /// Enabled flag of the component itself; only Behaviour can clear it.
    bool enabledSelf = true;
    /// Called by Behaviour when enabledSelf changes.
    void EnabledChanged();

private:
    friend class GameObject;
    friend class Scene;
    friend class detail::HookList;

    GameObject* gameObject = nullptr;
    // Bookkeeping of the scene, grouped under one name so it cannot collide with fields of derived classes.
    struct Lifecycle {
        uint64_t serial = 0;      // creation order: breaks ties of the execution order
        int order = 0;            // cached ExecutionOrder()
        bool dispatchable = true; // false for Transform: it has no hooks
        bool awoken = false;
        bool live = false;
        bool started = false;
        bool inRunning = false; // logically in the scene's hook list
        bool slotted = false;   // physically in the hook list or its pending additions
        int typeIndex = -1;     // dense index of the dynamic type (ComponentCast.h); -1 until added to an object
    } lifecycle;
};

} // namespace engine

#include "engine/scene/GameObject.h"
