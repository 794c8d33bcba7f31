#pragma once
// Base of the game's components that read their own transform often (levels, level parts, camera pose
// providers, trampoline triggers, every Singleton): the transform is looked up once and kept, and looked up
// again only when the object it came from is gone.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Vexa {

/// A behaviour with a cached transform.
class CustomBehaviour : public engine::Behaviour {
public:
    /// The cached transform; looked up on first read and after its object was destroyed.
    engine::Transform* transform() {
        if (engine::Transform* cached = cachedTransform.Get()) {
            return cached;
        }
        cachedTransform = GetTransform();
        return cachedTransform.Get();
    }
    /// Replaces the cached transform (a component that works on another object's transform).
    void SetTransform(engine::Transform* value) { cachedTransform = value; }
    /// Asks the engine to pause for debugging; a log line here, since desktop builds have no debugger hook.
    void DebugBreak();

private:
    engine::Ref<engine::Transform> cachedTransform;
};

} // namespace Vexa
