#include "core/EventSystemHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Vexa {

void EventSystemHandler::Start() {
    if (engine::EventSystem::Current() != nullptr) {
        return;
    }
    engine::EventSystem* handled = handledEventSystem.Get();
    if (handled == nullptr) {
        engine::Log::Warning("[EventSystemHandler] The UI has no event system and none is handled");
        return;
    }
    // An enabled event system becomes the current one when its object turns active.
    handled->SetEnabled(true);
    handled->GetGameObject()->SetActive(true);
    if (engine::EventSystem::Current() != handled) {
        engine::Log::Warning("[EventSystemHandler] The handled event system could not be made current");
    }
}

} // namespace Vexa
