#pragma once
// Ties a tween to the component whose fields its callbacks touch: the tween is killed before any update in which
// the component no longer exists, so a destroyed element never gets a setter call.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace Vexa {

/// Links the tween's life to the owner's.
inline engine::Tween& LinkTween(engine::Tween& tween, engine::Component* owner) {
    tween.SetLink([ref = engine::Ref<engine::Component>(owner)] { return ref.Get() != nullptr; });
    return tween;
}

} // namespace Vexa
