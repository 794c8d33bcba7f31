#pragma once
// Guards the scene's UI event system: a scene that brings its own keeps it, a scene without one gets the handled
// event system switched on and made the current one.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class EventSystem;
}

namespace Vexa {

/// Makes sure the UI has a current event system once the scene starts.
class EventSystemHandler : public engine::Behaviour {
public:
    /// The event system to switch on when the UI has none.
    engine::Ref<engine::EventSystem> handledEventSystem;

    void Start() override;
};

} // namespace Vexa
