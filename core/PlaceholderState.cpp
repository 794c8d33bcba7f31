/*
 * Sends the player back to the menu on the first update after each entry; Enter rearms this, so
 * the state can be entered again.
 */
#include "core/PlaceholderState.h"

#include "core/StateMachine.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Vexa {

void PlaceholderState::Enter() {
    BaseState::Enter();
    leaving = false;
    engine::Log::Info("[", name, "] Enter");
}

void PlaceholderState::Update() {
    BaseState::Update();
    if (leaving) {
        return;
    }
    // Set before the change, so a failed one is logged once and not every frame.
    leaving = true;
    engine::Log::Warning("[", name, "] This game mode is not in this build; back to the menu");
    try {
        stateMachine.ChangeState(StateId::Menu);
    } catch (const std::logic_error&) {
        engine::Log::Error("[", name, "] No menu state to go back to");
    }
}

void PlaceholderState::Exit() {
    engine::Log::Info("[", name, "] Exit");
    BaseState::Exit();
}

} // namespace Vexa
