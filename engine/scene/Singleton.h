#pragma once
// Singleton<T>: the scene's instance of a component type, found on first use and remembered until its object is
// destroyed (the next read after that searches again). It never creates the instance.

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Lookup of the first active T in the current scene.
template <typename T> class Singleton {
public:
    /// The remembered instance, or the first active T of the current scene (which may be null).
    static T* Instance() {
        if (T* t = cached.Get()) {
            return t;
        }
        Scene* scene = Scene::Current();
        cached = scene ? scene->FindObjectOfType<T>() : nullptr;
        return cached.Get();
    }
    /// Remembers an instance directly (a component that registers itself in Awake).
    static void Set(T* instance) { cached = instance; }
    /// Forgets the remembered instance.
    static void Forget() { cached.Reset(); }

private:
    static inline Ref<T> cached;
};

} // namespace engine
