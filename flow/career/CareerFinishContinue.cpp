/*
 * Leads from a finished career level to pick-a-game or, through a reload, to the menu.
 * OnFinishContinue closes the old run before choosing, and declining the offer joins the same
 * reload path.
 */
#include "flow/career/CareerFinishContinue.h"

#include "core/Economy.h"
#include "core/MissionTypes.h"
#include "engine/core/Log.h"
#include "flow/PlayableModes.h"

#include <memory>

namespace Vexa {

void CareerFinishContinue::OnFinishContinue() {
    host.RestoreTimeScale();
    if (Economy* e = host.RunEconomy()) {
        e->FinishSession();
    }
    host.AdvanceLevel();
    host.RunState() = GameState::preparing;
    host.DropFinishFlow();
    if (TryShowPickGame()) {
        return;
    }
    ReloadLevels();
}

bool CareerFinishContinue::TryShowPickGame() {
    Economy* e = host.RunEconomy();
    // The level is read after the finish has unlocked it: 6 gives 5 % 5 = 0 and earns the offer, 7
    // gives 1 and does not.
    if (e == nullptr || !EarnsPickGame(e->GetLastUnlockedLevel())) {
        return false;
    }
    // Pick-a-game is the menu's flow; without it the run returns to the menu.
    return host.ShowPickGame([this](GameMode mode) { PickGame_OnPlay(mode); }, [this] { PickGame_OnContinue(); });
}

void CareerFinishContinue::PickGame_OnContinue() {
    ReloadLevels();
}

void CareerFinishContinue::ReloadLevels() {
    // False means the callback was not called, so it is called here; otherwise the run would never
    // reach the menu.
    if (!host.LoadLevels([this] { FinishContinueLevelsLoaded(); })) {
        FinishContinueLevelsLoaded();
    }
}

void CareerFinishContinue::PickGame_OnPlay(GameMode gameMode) {
    const std::optional<StateId> state = StateForGameMode(gameMode);
    Economy* e = host.RunEconomy();
    if (!state || e == nullptr) {
        return;
    }
    // The career levels stay as they are: the side mode unloads them and reloads them when it ends.
    if (e->StartSession(-1, std::make_shared<GameObjective>(MissionTypes::NoMission)) != StartSessionStatus::SUCCESS) {
        return;
    }
    // Mode and state are captured by value, since the fade can outlast this call.
    host.Transition(PICK_FADE, [this, gameMode, state] { host.EnterSideMode(gameMode, *state); });
}

void CareerFinishContinue::FinishContinueLevelsLoaded() {
    if (!host.SetNextDifficulty(host.LivesOnLevelFinish())) {
        engine::Log::Warning("[StateGame] No career level after the finish; back to the menu");
    }
    host.ChangeToMenu();
}

} // namespace Vexa
