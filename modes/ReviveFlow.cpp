#include "modes/ReviveFlow.h"

#include "ball/Gameplay.h"
#include "flow/menu/MenuRewarded.h"
#include "flow/StateGameBase.h"
#include "modes/CompositeRun.h"
#include "services/GameAnalyticsController.h"
#include "ui/UI.h"
#include "ui/screens/career/ScreenRevive.h"

namespace Vexa {

using Action = GameAnalyticsController::BonusPortalLevelAction;

ReviveFlow::ReviveFlow(StateGameBase& state, SharedData& shared, CompositeRun& course, Hooks hooks)
    : state(state), shared(shared), course(course), hooks(std::move(hooks)) {}

bool ReviveFlow::Suspended() const {
    return state.gameState == StateGameBase::GameState::runSuspended;
}

void ReviveFlow::Log(int action) const {
    if (hooks.log) {
        hooks.log(action);
    }
}

void ReviveFlow::OnFall() {
    state.gameState = StateGameBase::GameState::runSuspended;
    state.Pause(true); // suspended: the base pauses play and the composite without stopping the run timer
    if (UI* u = state.ui(); u != nullptr && u->screenRevive != nullptr) {
        u->screenRevive->SetActions([this] { ScreenRevive_OnRevive(); }, [this] { ScreenRevive_OnContinue(); });
        u->screenRevive->Show(false);
    }
    Log(static_cast<int>(Action::Fail));
}

void ReviveFlow::ScreenRevive_OnRevive() {
    if (!Suspended()) {
        return; // a late click after the run has ended
    }
    // Without a video to show, the revive screen stays; its countdown was stopped by the click.
    MenuRewarded::Request(shared, true, Dromel::AdPlacement::Revive, state.currentAdPlacement, waitingForRevive,
                          [this] { OnRewardedSuccess_Revive(); });
}

void ReviveFlow::OnRewardedResult(const Dromel::AdViewInfo& info) {
    // Only the revive is ever waited on here.
    if (MenuRewarded::CheckRewardedSuccess(info, Dromel::AdPlacement::Revive, state.currentAdPlacement,
                                           waitingForRevive)) {
        OnRewardedSuccess_Revive();
    }
}

void ReviveFlow::OnRewardedSuccess_Revive() {
    if (!Suspended()) {
        return; // the run ended while the ticket or the ad ran
    }
    if (UI* u = state.ui(); u != nullptr && u->screenRevive != nullptr) {
        u->screenRevive->Hide(false);
    }
    state.Pause(false);
    state.sphereStarted = false;
    if (Gameplay* g = state.gameplay()) {
        g->Respawn(5.0f);
    }
    Log(static_cast<int>(Action::Revive));
}

void ReviveFlow::ScreenRevive_OnContinue() {
    if (!Suspended()) {
        return;
    }
    waitingForRevive = false;
    if (UI* u = state.ui(); u != nullptr && u->screenRevive != nullptr) {
        u->screenRevive->Hide(false);
    }
    course.DeactivatePortals();
    Log(static_cast<int>(Action::SkipRevive));
    if (hooks.finish) {
        hooks.finish();
    }
}

void ReviveFlow::Unbind() {
    if (UI* u = state.ui(); u != nullptr && u->screenRevive != nullptr) {
        u->screenRevive->SetActions(nullptr, nullptr);
    }
}

void ReviveFlow::OnLeaving() {
    waitingForRevive = false;
    if (UI* u = state.ui(); u != nullptr && u->screenRevive != nullptr && u->screenRevive->isVisible) {
        u->screenRevive->Hide(false);
    }
}

} // namespace Vexa
