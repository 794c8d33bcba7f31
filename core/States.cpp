/*
 * Logs a placeholder state's entering and leaving, with the base entered first and exited last.
 */
#include "core/States.h"

#include "engine/core/Log.h"

namespace Vexa {

void PlaceholderState::Enter() {
    BaseState::Enter();
    engine::Log::Info("[", name, "] Enter");
}

void PlaceholderState::Exit() {
    engine::Log::Info("[", name, "] Exit");
    BaseState::Exit();
}

} // namespace Vexa
