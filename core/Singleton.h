#pragma once
// Singleton<T>: a component base whose static Instance() is the scene's object of type T. The base only finds
// the instance (the first active T of the current scene, remembered until its object is destroyed); it never
// creates one: the scene or the class's own code must. A second T that wakes while the first lives logs an
// error and stays in the scene without replacing the first.
//
//     class Gameplay : public Singleton<Gameplay> { ... };
//     if (Gameplay* g = Gameplay::Instance()) { ... }
//
// A subclass that overrides Awake calls Singleton<T>::Awake() first.

#include "core/CustomBehaviour.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"

namespace Vexa {

/// Component base with one scene instance per type T (T derives Singleton<T>).
template <typename T> class Singleton : public CustomBehaviour {
public:
    /// The remembered instance, or the first active T of the current scene (null when there is none).
    static T* Instance() { return engine::Singleton<T>::Instance(); }
    /// True while an instance exists (searching the scene when none is remembered).
    static bool HasInstance() { return Instance() != nullptr; }

    void Awake() override {
        T* self = static_cast<T*>(this);
        T* current = Instance();
        if (current == nullptr || current == self) {
            engine::Singleton<T>::Set(self);
            return;
        }
        engine::Log::Error("[Singleton] Duplicate ", GetGameObject()->GetName(), " (the instance on ",
                           current->GetGameObject()->GetName(), " stays)");
    }

protected:
    /// Stores an instance directly (a subclass that registers itself when it starts).
    static void SetInstance(T* instance) { engine::Singleton<T>::Set(instance); }
    /// Forgets the stored instance; the next read searches the scene.
    static void ForgetInstance() { engine::Singleton<T>::Forget(); }
};

} // namespace Vexa
