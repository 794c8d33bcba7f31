#pragma once
// The developer tools' templates, built in code under the resource paths the resource handler loads them from:
// the play-test panel ("Prefabs/_Playtest/PlayTestUI"), the developer respawner ("Prefabs/_Debug/DebugRespawner")
// and the play-test controller ("Prefabs/DebugController"). The start-up registers them with every other type;
// the loaders register each one that has none before use, so a test that dropped one still finds it and a test
// that put its own in place keeps it.

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vexa {

class DebugController;

namespace PlaytestPrefabs {

/// Registers each of the three templates that has no builder or stored file yet.
void Register();

/// Fills the root of the controller's template: an inactive object carrying a DebugController.
void BuildDebugController(engine::GameObject& root);

/// The scene's "DebugController", else a new copy of the controller's template, named so and first among the root
/// objects; returned inactive, so the caller sets the scene settings before the controller wakes and builds its
/// state machine, and then activates it. Null (logged) without the template.
DebugController* LoadDebugController();

/// The T of an object a loader gave; null for no object, and logged when the object carries no T (a scene
/// object of the template's name that is something else).
template <class T> T* LoadedComponent(engine::GameObject* object, const char* what) {
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (object != nullptr && component == nullptr) {
        engine::Log::Error("[PlaytestPrefabs] The object ", object->GetName(), " carries no ", what);
    }
    return component;
}

} // namespace PlaytestPrefabs

} // namespace Vexa
