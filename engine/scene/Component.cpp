/*
 * Forwards a component's routine, destruction and activation requests to the scene, reached
 * through gameObject, which is null until the component is added. When Behaviour::SetEnabled
 * changes the flag, EnabledChanged has the scene activate or deactivate the component, and the
 * hierarchy listener is told last.
 */
#include "engine/scene/Component.h"
#include "engine/scene/HierarchyListener.h"

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform* Component::GetTransform() const {
    return gameObject ? gameObject->GetTransform() : nullptr;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject && gameObject->CompareTag(tag);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject || IsBeingDestroyed() || !gameObject->ActiveInHierarchy()) {
        Log::Warning("[Component] Cannot start a routine: object '", GetName(), "' is inactive or destroyed");
        return {};
    }
    return gameObject->GetScene()->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (gameObject) {
        gameObject->GetScene()->Routines().Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (gameObject) {
        gameObject->GetScene()->Routines().StopAll(this);
    }
}

void Component::DestroyNow() {
    // A component that was never added has no scene to leave, so only its destruction marks are
    // set.
    if (!gameObject) {
        Object::DestroyNow();
        return;
    }
    gameObject->GetScene()->DestroyComponentNow(this);
}

void Component::CheckDestroyable() const {}

void Component::EnabledChanged() {
    if (!gameObject || IsBeingDestroyed()) {
        return;
    }
    if (enabledSelf) {
        gameObject->GetScene()->ActivateComponent(this);
    } else {
        gameObject->GetScene()->DeactivateComponent(this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabledSelf == enabled) {
        return;
    }
    // Stored first, because EnabledChanged reads the flag to choose between activation and
    // deactivation.
    enabledSelf = enabled;
    EnabledChanged();
    // Hooks run by EnabledChanged may have destroyed the component, so its state is read again
    // here.
    if (GameObject* object = GetGameObject(); object != nullptr && !IsBeingDestroyed()) {
        NotifyHierarchyChanged(*object);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabledSelf && GetGameObject() && GetGameObject()->ActiveInHierarchy() && !IsBeingDestroyed();
}

} // namespace engine
