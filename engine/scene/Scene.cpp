/*
 * Keeps a scene's objects in one owning store and drives their components from Awake and OnEnable
 * through the repeated hooks to OnDisable and OnDestroy. ActivateComponent queues a component for
 * Start, FlushStarts moves it to the sorted running list, and the Run phases walk that list. Hooks
 * may create, disable or destroy things while they run, so the component loops use copies or lists
 * that settle later. Destroyed memory waits in dead lists until ReleaseDestroyed runs outside
 * every phase.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/HierarchyListener.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace detail {

/// Components that receive the fixed, per-frame and late hooks, kept sorted by (execution order, creation order).
/// Additions and removals during a walk take effect when the walk ends: a removed component is skipped at once,
/// an added one is first called in the next walk.
class HookList {
public:
    // Serials from NextSerial differ, so two components never tie. Orders 0, 0, 5 with serials 7,
    // 3, 1 are walked as serials 3, 7, 1.
    static bool Before(const Component* a, const Component* b) {
        return a->lifecycle.order != b->lifecycle.order ? a->lifecycle.order < b->lifecycle.order
                                                        : a->lifecycle.serial < b->lifecycle.serial;
    }

    // inRunning says whether the component should be called, slotted whether its pointer sits in
    // items or pending. Keeping them apart lets a removed component return during a walk without a
    // second entry, which would call its hooks twice.
    void Add(Component* c) {
        c->lifecycle.inRunning = true;
        if (c->lifecycle.slotted) {
            return; // still physically present from a removal during this walk
        }
        c->lifecycle.slotted = true;
        // Inserting into items now would shift entries under the running walk, so the newcomer
        // waits for Settle.
        if (iterating > 0) {
            pending.push_back(c);
        } else {
            items.insert(std::upper_bound(items.begin(), items.end(), c, Before), c);
        }
    }

    void Remove(Component* c) {
        c->lifecycle.inRunning = false;
        if (!c->lifecycle.slotted) {
            return;
        }
        // The entry stays in place so that the walk's index remains right; ForEach passes over it
        // and dirty tells Settle to drop it.
        if (iterating > 0) {
            dirty = true;
            return;
        }
        // The binary search relies on order and serial being the same as at insertion.
        auto it = std::lower_bound(items.begin(), items.end(), c, Before);
        if (it != items.end() && *it == c) {
            items.erase(it);
        }
        c->lifecycle.slotted = false;
    }

    // Walks can nest when a hook starts another one, and only the end of the outermost settles the
    // lists. The guard's destructor keeps the count right even when a hook throws.
    template <typename F> void ForEach(F&& call) {
        ++iterating;
        struct Guard {
            HookList* list;
            ~Guard() {
                if (--list->iterating == 0) {
                    list->Settle();
                }
            }
        } guard{this};
        const size_t count = items.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = items[i];
            if (c->lifecycle.inRunning) {
                call(c);
            }
        }
    }

    // Filters by inRunning because both lists can still hold removed components during a walk.
    int Count() const {
        return static_cast<int>(
            std::count_if(items.begin(), items.end(), [](Component* c) { return c->lifecycle.inRunning; }) +
            std::count_if(pending.begin(), pending.end(), [](Component* c) { return c->lifecycle.inRunning; }));
    }

private:
    void Settle() {
        if (dirty) {
            std::erase_if(items, [](Component* c) {
                if (!c->lifecycle.inRunning) {
                    c->lifecycle.slotted = false;
                    return true;
                }
                return false;
            });
            dirty = false;
        }
        if (!pending.empty()) {
            // A component added and removed within one walk is dropped here and never reaches
            // items.
            std::erase_if(pending, [](Component* c) {
                if (!c->lifecycle.inRunning) {
                    c->lifecycle.slotted = false;
                    return true;
                }
                return false;
            });
            // The merge needs both halves sorted. Items with orders 0, 5 and pending 3, -1 become
            // 0, 5, -1, 3 with middle at 2, then -1, 0, 3, 5.
            std::stable_sort(pending.begin(), pending.end(), Before);
            const auto middle = static_cast<std::ptrdiff_t>(items.size());
            items.insert(items.end(), pending.begin(), pending.end());
            std::inplace_merge(items.begin(), items.begin() + middle, items.end(), Before);
            pending.clear();
        }
    }

    std::vector<Component*> items;
    std::vector<Component*> pending;
    int iterating = 0;
    bool dirty = false;
};

} // namespace detail

struct Scene::Impl {
    detail::HookList running;
    std::vector<Component*> pendingStart; // live components whose Start has not run
    RoutineRunner routines;
    std::vector<std::unique_ptr<GameObject>> store; // every live object; GameObject::storeIndex is its slot
    // Keeps destroyed objects in memory while their own code may still be on the call stack, as
    // when a component destroys its object in Update.
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    int phaseDepth = 0; // > 0 while hooks of a phase run: destroyed memory must stay
};

namespace {

Scene* currentScene = nullptr;

// Lists an object before its children, which gives DestroyObjectNow its parents-first hook order.
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (GameObject* child : o->Children()) {
        CollectSubtree(child, out);
    }
}

// A copy, since a hook may add or remove components and change the object's own list. Removed ones
// stay readable until ReleaseDestroyed frees them.
std::vector<Component*> ComponentsOf(const GameObject* o) {
    std::vector<Component*> result;
    result.reserve(static_cast<size_t>(o->ComponentCount()));
    for (int i = 0; i < o->ComponentCount(); ++i) {
        result.push_back(o->GetComponentAt(i));
    }
    return result;
}

// A counter instead of a flag, so a phase entered from another phase's hook does not permit the
// release of memory when it ends.
struct PhaseGuard {
    int& depth;
    explicit PhaseGuard(int& d) : depth(d) { ++depth; }
    ~PhaseGuard() { --depth; }
};

} // namespace

uint64_t Scene::NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

Scene::Scene(std::string name) : name(std::move(name)), impl(std::make_unique<Impl>()) {
    SetCurrent(this);
}

// Destroys roots from last to first until none is left, so roots created by teardown hooks go too.
Scene::~Scene() {
    Scene* previous = currentScene;
    currentScene = this; // teardown hooks look things up in this scene
    {
        PhaseGuard guard(impl->phaseDepth);
        while (!roots.empty()) {
            GameObject* root = roots.back();
            // DestroyObjectNow returns at once for such a root and would leave it listed, so
            // without this pop the loop would not end.
            if (root->IsBeingDestroyed()) {
                roots.pop_back();
                continue;
            }
            DestroyObjectNow(root);
        }
        impl->routines.Clear();
    }
    // Written directly because SetCurrent would restart the time since scene load for the scene
    // that becomes current again.
    currentScene = previous == this ? nullptr : previous;
    ReleaseDestroyed();
}

Scene* Scene::Current() {
    return currentScene;
}

void Scene::SetCurrent(Scene* scene) {
    currentScene = scene;
    if (scene) {
        Time::MarkSceneLoaded();
    }
}

// Both checks precede any allocation, so a throw leaves the scene unchanged. A parent still in the
// middle of its destruction is accepted: its flag is off by the time hooks run, so the new object
// starts inactive, and DestroyObjectNow collects it in its second pass.
GameObject* Scene::CreateGameObject(std::string objectName, Transform* parentTransform) {
    GameObject* parent = parentTransform ? parentTransform->GetGameObject() : nullptr;
    if (parent && parent->scene != this) {
        throw std::logic_error("[Scene] the parent of '" + objectName + "' belongs to another scene");
    }
    if (parent && parent->IsDestroyed()) {
        throw std::logic_error("[Scene] the parent of '" + objectName + "' is destroyed");
    }
    auto* object = new GameObject(*this, objectName);
    object->storeIndex = impl->store.size();
    impl->store.emplace_back(object);

    auto transform = std::make_unique<Transform>();
    transform->gameObject = object;
    transform->SetName(std::move(objectName));
    transform->lifecycle.serial = NextSerial();
    // With these two flags ActivateComponent neither calls Awake on the Transform nor lists it for
    // the repeated hooks.
    transform->lifecycle.dispatchable = false;
    transform->lifecycle.awoken = true;
    transform->lifecycle.typeIndex = detail::ComponentTypeIndex(typeid(Transform));
    transform->Touch();
    object->transform = transform.get();
    object->components.push_back(std::move(transform));

    object->parent = parent;
    object->Siblings().push_back(object);
    object->activeInHierarchy = parent ? parent->activeInHierarchy : true;
    return object;
}

GameObject* Scene::Find(std::string_view objectName) const {
    if (objectName.find('/') == std::string_view::npos) {
        GameObject* found = nullptr;
        Visit(
            [&](GameObject* o) {
                if (o->GetName() == objectName) {
                    found = o;
                }
                return found != nullptr;
            },
            false);
        return found;
    }
    // A path: the first part names a root object, each further part a child of the previous one.
    std::string_view rest = objectName;
    // One leading slash is optional: "/a/b" and "a/b" give the same object, while "/" alone gives
    // null.
    if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    }
    const std::vector<GameObject*>* level = &roots;
    GameObject* node = nullptr;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // For "a/b/c" the part is "a" and the rest "b/c"; the last part has no slash and empties
        // the rest, which ends the loop.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        node = nullptr;
        // The first active match on a level is final. With two active roots named a, of which only
        // the second has a child b, "a/b" gives null.
        for (GameObject* candidate : *level) {
            if (candidate->GetName() == part && candidate->ActiveInHierarchy()) {
                node = candidate;
                break;
            }
        }
        if (!node) {
            return nullptr;
        }
        level = &node->Children();
    }
    return node;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    Visit(
        [&](GameObject* o) {
            if (o->CompareTag(tag)) {
                found = o;
            }
            return found != nullptr;
        },
        false);
    return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    Visit(
        [&](GameObject* o) {
            if (o->CompareTag(tag)) {
                found.push_back(o);
            }
            return false;
        },
        false);
    return found;
}

// Objects leave the store at the end of DestroyObjectNow, so those waiting for release are not
// counted.
int Scene::ObjectCount() const {
    return static_cast<int>(impl->store.size());
}

RoutineRunner& Scene::Routines() {
    return impl->routines;
}

int Scene::RunningComponentCount() const {
    return impl->running.Count();
}

void Scene::FlushStarts() {
    if (impl->pendingStart.empty()) {
        return;
    }
    PhaseGuard guard(impl->phaseDepth);
    std::vector<Component*> due;
    // Takes the whole queue, so components that become live during these Start calls wait for the
    // next flush instead of growing the list under the loop.
    due.swap(impl->pendingStart);
    std::stable_sort(due.begin(), due.end(), detail::HookList::Before);
    for (Component* c : due) {
        // An earlier Start may have disabled or destroyed this one. A component disabled and
        // enabled again meanwhile is queued a second time, and the started flag keeps its Start
        // from running twice.
        if (!c->lifecycle.live || c->lifecycle.started || c->IsBeingDestroyed()) {
            continue;
        }
        // Set before the call, so a Start that disables and re-enables its component sends it
        // straight to the running list.
        c->lifecycle.started = true;
        c->Start();
        if (c->lifecycle.live && !c->IsBeingDestroyed()) {
            impl->running.Add(c);
        }
    }
}

void Scene::RunFixedUpdate() {
    FlushStarts();
    PhaseGuard guard(impl->phaseDepth);
    impl->running.ForEach([](Component* c) { c->FixedUpdate(); });
}

void Scene::RunUpdate() {
    FlushStarts();
    PhaseGuard guard(impl->phaseDepth);
    impl->running.ForEach([](Component* c) { c->Update(); });
}

void Scene::RunRoutines() {
    PhaseGuard guard(impl->phaseDepth);
    impl->routines.Tick();
}

// Does not flush starts, so a component that became live during Update gets its first LateUpdate
// only after a later flush has started it.
void Scene::RunLateUpdate() {
    PhaseGuard guard(impl->phaseDepth);
    impl->running.ForEach([](Component* c) { c->LateUpdate(); });
}

namespace {
// Collects before calling, since a hook may create objects and grow the store. The second check
// skips components that an earlier hook disabled or destroyed; the caller's PhaseGuard keeps their
// memory.
template <typename F> void BroadcastLive(const std::vector<std::unique_ptr<GameObject>>& store, F&& call) {
    std::vector<Component*> live;
    for (const auto& o : store) {
        for (Component* c : ComponentsOf(o.get())) {
            if (c->IsLive()) {
                live.push_back(c);
            }
        }
    }
    std::stable_sort(live.begin(), live.end(), detail::HookList::Before);
    for (Component* c : live) {
        if (c->IsLive() && !c->IsBeingDestroyed()) {
            call(c);
        }
    }
}
} // namespace

void Scene::BroadcastApplicationPause(bool paused) {
    PhaseGuard guard(impl->phaseDepth);
    BroadcastLive(impl->store, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Scene::BroadcastApplicationFocus(bool focused) {
    PhaseGuard guard(impl->phaseDepth);
    BroadcastLive(impl->store, [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Scene::BroadcastApplicationQuit() {
    PhaseGuard guard(impl->phaseDepth);
    BroadcastLive(impl->store, [](Component* c) { c->OnApplicationQuit(); });
}

void Scene::ReleaseDestroyed() {
    if (impl->phaseDepth > 0) {
        return;
    }
    // Components removed singly go first, so the object they came from outlives them.
    impl->deadComponents.clear();
    impl->deadObjects.clear();
}

// Awake runs once, as soon as the object is active and even if the component is disabled; OnEnable
// also needs enabledSelf.
void Scene::ActivateComponent(Component* c) {
    GameObject* object = c->gameObject;
    if (!object || c->IsBeingDestroyed() || !object->activeInHierarchy) {
        return;
    }
    if (!c->lifecycle.awoken) {
        c->lifecycle.awoken = true;
        c->Awake();
        // Awake may have destroyed the component or deactivated its object.
        if (c->IsBeingDestroyed() || !object->activeInHierarchy) {
            return;
        }
    }
    // The live check also covers an Awake that already led to a nested activation, so OnEnable is
    // not repeated.
    if (!c->enabledSelf || c->lifecycle.live || !c->lifecycle.dispatchable) {
        return;
    }
    // Listed before OnEnable so that an OnEnable that disables the component again is undone cleanly.
    c->lifecycle.live = true;
    if (c->lifecycle.started) {
        impl->running.Add(c);
    } else {
        impl->pendingStart.push_back(c);
    }
    c->OnEnable();
}

// Clears live before OnDisable, so a nested call from that hook returns at once. The component may
// be in the running list or still waiting for Start; removing it from a list that lacks it does
// nothing.
void Scene::DeactivateComponent(Component* c) {
    if (!c->lifecycle.live) {
        return;
    }
    c->lifecycle.live = false;
    impl->running.Remove(c);
    std::erase(impl->pendingStart, c);
    c->OnDisable();
}

namespace {
// Only reads flags and collects the objects whose state flips. If P is switched off while its
// child C was already inactive, only P is listed and C's subtree is not entered.
void MarkActivation(GameObject* o, bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && o->ActiveSelf() && !o->IsBeingDestroyed();
    if (now == o->ActiveInHierarchy()) {
        return; // its subtree keeps its state too
    }
    changed.push_back(o);
    for (GameObject* child : o->Children()) {
        MarkActivation(child, now, changed);
    }
}
} // namespace

void Scene::RefreshActivation(GameObject* root) {
    const bool parentActive = root->parent ? root->parent->activeInHierarchy : true;
    std::vector<GameObject*> changed;
    MarkActivation(root, parentActive, changed);
    if (changed.empty()) {
        return;
    }
    // The root's flag is still the old one, so its negation is the new state. One value fits the
    // whole list, because children of an inactive object are inactive and can only flip the same
    // way as the root.
    const bool activating = !root->activeInHierarchy;
    for (GameObject* o : changed) {
        o->activeInHierarchy = activating;
    }
    // Hooks run after every flag is set, parents before children, components in the order they were added.
    for (GameObject* o : changed) {
        if (o->activeInHierarchy != activating || o->IsBeingDestroyed()) {
            continue; // a hook already changed it again
        }
        for (Component* c : ComponentsOf(o)) {
            if (c->IsBeingDestroyed()) {
                continue;
            }
            if (activating) {
                ActivateComponent(c);
            } else {
                DeactivateComponent(c);
                // DeactivateComponent leaves routines alone, so they are stopped here, for
                // components that were not live as well.
                impl->routines.StopAll(c);
            }
        }
    }
}

// Marking first makes a repeated call from OnDisable or OnDestroy return at once. OnDestroy is
// called only if Awake was.
void Scene::DestroyComponentNow(Component* c) {
    if (c->IsBeingDestroyed()) {
        return;
    }
    c->MarkDestroying();
    DeactivateComponent(c);
    impl->routines.StopAll(c);
    if (c->lifecycle.awoken) {
        c->OnDestroy();
    }
    // Stops routines that OnDestroy itself started.
    impl->routines.StopAll(c);
    GameObject* object = c->gameObject;
    // Searched only after the hooks, which may have changed the vector and its positions.
    auto it = std::find_if(object->components.begin(), object->components.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != object->components.end()) {
        impl->deadComponents.push_back(std::move(*it));
        object->components.erase(it);
    }
    c->MarkDestroyed();
    if (!object->IsBeingDestroyed()) {
        NotifyHierarchyChanged(*object);
    }
}

void Scene::DestroyObjectNow(GameObject* object) {
    if (object->IsBeingDestroyed()) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before the first hook, so a hook that destroys another object of
    // it does not start a second destruction.
    for (GameObject* o : subtree) {
        o->MarkDestroying();
    }
    // OnDisable for the whole subtree, then OnDestroy for the whole subtree, parents before children.
    for (GameObject* o : subtree) {
        o->activeInHierarchy = false;
    }
    for (GameObject* o : subtree) {
        for (Component* c : ComponentsOf(o)) {
            DeactivateComponent(c);
            impl->routines.StopAll(c);
        }
    }
    for (GameObject* o : subtree) {
        for (Component* c : ComponentsOf(o)) {
            if (c->IsBeingDestroyed()) {
                continue;
            }
            c->MarkDestroying();
            if (c->lifecycle.awoken) {
                c->OnDestroy();
            }
            impl->routines.StopAll(c);
        }
    }
    if (GameObject* parent = object->parent; parent != nullptr && !parent->IsBeingDestroyed()) {
        NotifyHierarchyChanged(*parent);
    }
    // The object leaves the list while parent is still set, because Siblings() depends on the
    // parent.
    std::erase(object->Siblings(), object);
    object->parent = nullptr;
    // Hooks may have created objects under the dying ones: collect again and release everything.
    subtree.clear();
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        for (Component* c : ComponentsOf(o)) {
            DeactivateComponent(c);
            impl->routines.StopAll(c);
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
        // Read afresh for each object, since an earlier turn of this loop may have moved it to
        // another slot.
        const size_t slot = o->storeIndex;
        impl->deadObjects.push_back(std::move(impl->store[slot]));
        // Fills the gap with the last entry: in a store of 5, freeing slot 1 moves the object from
        // slot 4 there and sets its index to 1. When the freed slot is the last, back() is already
        // null and must not be touched.
        if (slot + 1 != impl->store.size()) {
            impl->store[slot] = std::move(impl->store.back());
            impl->store[slot]->storeIndex = slot;
        }
        impl->store.pop_back();
    }
}

// Every check comes before the first change, so a throw leaves the hierarchy as it was. A null
// newParent makes the object a root.
void Scene::Reparent(GameObject* object, GameObject* newParent) {
    if (newParent) {
        if (newParent->scene != this) {
            throw std::logic_error("[Transform] cannot parent '" + object->GetName() +
                                   "' to an object of another scene");
        }
        if (newParent->IsDestroyed()) {
            throw std::logic_error("[Transform] cannot parent '" + object->GetName() + "' to a destroyed object");
        }
        // Walking up from the new parent finds the object itself if the move would close a loop,
        // which would make the recursive walks endless.
        for (GameObject* p = newParent; p; p = p->parent) {
            if (p == object) {
                throw std::logic_error("[Transform] cannot parent '" + object->GetName() +
                                       "' to itself or below itself");
            }
        }
    }
    if (object->parent == newParent) {
        return;
    }
    if (GameObject* oldParent = object->parent) {
        NotifyHierarchyChanged(*oldParent);
    }
    std::erase(object->Siblings(), object);
    object->parent = newParent;
    object->Siblings().push_back(object);
    // The chain above has changed, and a fresh stamp makes ChangeVersion grow even if the new
    // ancestors have older stamps.
    object->transform->Touch();
    if (!object->IsBeingDestroyed()) {
        // The object takes on the new parent's state: an active one moved under an inactive parent
        // gets OnDisable here.
        RefreshActivation(object);
        NotifyHierarchyChanged(*object);
    }
}

} // namespace engine
