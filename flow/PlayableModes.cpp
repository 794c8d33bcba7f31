#include "flow/PlayableModes.h"

#include "core/PlaceholderState.h"
#include "core/StateMachine.h"
#include "core/States.h"
#include "engine/core/Log.h"
#include "ui/ColorUtils.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/UI.h"
#include "ui/UIStyle.h"

#include <stdexcept>

namespace Vexa {

const std::type_info* StateForGameMode(GameMode mode) {
    switch (mode) {
    case GameMode::SuperBonus:
        return &typeid(StateGameSBL);
    case GameMode::Challenge:
        return &typeid(StateGameCL);
    case GameMode::Race:
        return &typeid(StateGameRL);
    case GameMode::BananaFrenzy:
        return &typeid(StateGameBanana);
    case GameMode::PortalRun:
        return &typeid(StateGamePortals);
    case GameMode::Football:
        return &typeid(StateGamePVP);
    default:
        return nullptr;
    }
}

bool IsModePlayable(const StateMachine& machine, const std::type_info& stateType) {
    try {
        const auto* state = dynamic_cast<const BaseState*>(machine.GetStateForClass(stateType));
        return state != nullptr && state->IsPlayable();
    } catch (const std::logic_error&) {
        return false; // a machine without the state cannot enter it
    }
}

bool IsModePlayable(const StateMachine& machine, GameMode mode) {
    const std::type_info* state = StateForGameMode(mode);
    return state != nullptr && IsModePlayable(machine, *state);
}

void TellModeComingSoon(UI* ui, const char* modeName) {
    engine::Log::Info("[PlayableModes] ", modeName, " is not in this build yet");
    if (ui != nullptr && ui->inGameNotificationLabel != nullptr) {
        ui->inGameNotificationLabel->SetLabel(MODE_COMING_SOON_TEXT, ColorUtils::FromHex(UIStyle::YELLOW));
        ui->inGameNotificationLabel->Show(false);
    }
}

} // namespace Vexa
