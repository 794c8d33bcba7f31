/*
 * Holds delayed callbacks in a list on one scene component and runs them from its Update. Only
 * DelayedCall creates that component; Kill and IsPending merely look at the current one and answer
 * false without it.
 */
#include "core/RealtimeCalls.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Vexa {

namespace {
engine::Ref<RealtimeCalls>& Current() {
    static engine::Ref<RealtimeCalls> current;
    return current;
}
// Starts at 1 because 0 means no call.
RealtimeCallId nextId = 1;
} // namespace

RealtimeCalls* RealtimeCalls::Instance() {
    if (!Current()) {
        engine::GameObject* object = engine::GameObject::Create("Realtime Calls");
        Current() = engine::Ref<RealtimeCalls>(object->AddComponent<RealtimeCalls>());
    }
    return Current().Get();
}

RealtimeCallId RealtimeCalls::DelayedCall(float seconds, std::function<void()> callback) {
    RealtimeCalls* self = Instance();
    RealtimeCallId id = nextId++;
    self->calls.push_back(Call{id, engine::Time::UnscaledTimeAsDouble() + seconds, std::move(callback)});
    return id;
}

bool RealtimeCalls::Kill(RealtimeCallId id) {
    RealtimeCalls* self = Current().Get();
    if (!self || id == 0) {
        return false;
    }
    auto it = std::find_if(self->calls.begin(), self->calls.end(), [id](const Call& c) { return c.id == id; });
    if (it == self->calls.end()) {
        return false;
    }
    self->calls.erase(it);
    return true;
}

bool RealtimeCalls::IsPending(RealtimeCallId id) {
    RealtimeCalls* self = Current().Get();
    return self && std::any_of(self->calls.begin(), self->calls.end(), [id](const Call& c) { return c.id == id; });
}

void RealtimeCalls::Update() {
    const double now = engine::Time::UnscaledTimeAsDouble();
    // One due call at a time, so a call may kill or schedule others while this loop runs.
    while (true) {
        // Takes the first due call in scheduling order: if calls set for 2 s and then 1 s are both
        // due in one frame, the 2 s call runs first.
        auto it = std::find_if(calls.begin(), calls.end(), [now](const Call& c) { return c.due <= now + 1e-9; });
        if (it == calls.end()) {
            return;
        }
        // Moved out and erased before it runs, since the callback may change the list and
        // invalidate the iterator. Inside its own callback a call is therefore no longer pending.
        auto callback = std::move(it->callback);
        calls.erase(it);
        if (callback) {
            callback();
        }
    }
}

void RealtimeCalls::OnDestroy() {
    calls.clear();
}

} // namespace Vexa
