/*
 * Maps a game mode to the state that plays it and asks the state machine whether that state can be
 * played now; a missing answer at any step counts as not playable.
 */
#include "flow/PlayableModes.h"

#include "core/BaseState.h"
#include "core/StateMachine.h"
#include "engine/core/Log.h"
#include "ui/ColorUtils.h"
#include "ui/InGameNotificationLabel.h"
#include "ui/UI.h"
#include "ui/UIStyle.h"

namespace Vexa {

std::optional<StateId> StateForGameMode(GameMode mode) {
    switch (mode) {
    case GameMode::SuperBonus:
        return StateId::GameSBL;
    case GameMode::Challenge:
        return StateId::GameCL;
    case GameMode::Race:
        return StateId::GameRL;
    case GameMode::BananaFrenzy:
        return StateId::GameBanana;
    case GameMode::PortalRun:
        return StateId::GamePortals;
    case GameMode::Football:
        return StateId::GamePVP;
    default:
        return std::nullopt;
    }
}

bool IsModePlayable(const StateMachine& machine, StateId stateId) {
    if (!machine.HasState(stateId)) {
        return false; // a machine without the state cannot enter it
    }
    // A state that does not derive from BaseState casts to null and counts as not playable.
    const auto* state = dynamic_cast<const BaseState*>(machine.GetState(stateId));
    return state != nullptr && state->IsPlayable();
}

bool IsModePlayable(const StateMachine& machine, GameMode mode) {
    const std::optional<StateId> state = StateForGameMode(mode);
    // The empty check comes first, since dereferencing an empty optional is undefined behaviour.
    return state && IsModePlayable(machine, *state);
}

void TellModeComingSoon(UI* ui, const char* modeName) {
    engine::Log::Info("[PlayableModes] ", modeName, " is not in this build yet");
    // The log line above is written even without a UI; only the label is skipped.
    if (ui != nullptr && ui->inGameNotificationLabel != nullptr) {
        ui->inGameNotificationLabel->SetLabel(MODE_COMING_SOON_TEXT, ColorUtils::FromHex(UIStyle::YELLOW));
        ui->inGameNotificationLabel->Show(false);
    }
}

} // namespace Vexa
