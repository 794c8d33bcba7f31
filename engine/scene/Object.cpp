/*
 * Tracks the identity and lifetime of objects. Destroy only queues a Ref, ProcessDeferredDestroys
 * later calls the virtual DestroyNow on what is still alive, and MarkDestroyed clears the shared
 * link that handles observe.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Ref.h"

#include <vector>

namespace engine {

namespace {

// Run-time ids count down from -1 and loaded ids up from 1, so the sign tells them apart.
int nextRuntimeId = -1;
int nextLoadedId = 1;

std::vector<Ref<Object>>& DeferredQueue() {
    static std::vector<Ref<Object>> queue;
    return queue;
}

} // namespace

Object::Object(std::string name) : name(std::move(name)), instanceId(nextRuntimeId--) {}

Object::~Object() {
    if (link) {
        link->alive = false;
    }
}

void Object::MarkLoaded() {
    instanceId = nextLoadedId++;
}

const std::shared_ptr<detail::ObjectLink>& Object::Link() const {
    if (!link) {
        link = std::make_shared<detail::ObjectLink>();
        // A link first requested after destruction starts out dead.
        link->alive = !destroyed;
    }
    return link;
}

void Object::Destroy(Object* object) {
    if (!object || object->IsBeingDestroyed() || object->destroyQueued) {
        return;
    }
    // May throw, so it runs before the object is flagged or queued.
    object->CheckDestroyable();
    object->destroyQueued = true;
    DeferredQueue().emplace_back(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->IsBeingDestroyed()) {
        return;
    }
    object->CheckDestroyable();
    object->DestroyNow();
}

void Object::ProcessDeferredDestroys() {
    std::vector<Ref<Object>>& queue = DeferredQueue();
    while (!queue.empty()) {
        // Destructions may queue more (an OnDestroy destroying something else): those run in the same pass.
        std::vector<Ref<Object>> batch;
        // The swap keeps the loop below from walking a vector that a nested Destroy call appends
        // to.
        batch.swap(queue);
        for (const Ref<Object>& ref : batch) {
            // The object may have been destroyed since it was queued, for example by
            // DestroyImmediate.
            if (Object* object = ref.Get(); object && !object->IsBeingDestroyed()) {
                object->DestroyNow();
            }
        }
    }
}

void Object::DestroyNow() {
    MarkDestroying();
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    destroyed = true;
    destroying = false;
    if (link) {
        link->alive = false;
    }
}

} // namespace engine
