/*
 * Gives the collection screens one path for a rewarded result and one way to move balls and to
 * leave. An ad result enters at OnRewardedAdResult, goes first to the derived screen and then to
 * the coins grant, which changes the economy and calls back into RefreshDetails for the buttons.
 * The slides work on the pool's current view and on a current and a previous controller, which
 * pass from one slide to the next. A derived state binds the common listeners on entry, unbinds
 * them on exit and kills the pending menu change when it exits.
 */
#include "flow/collection/StateCollectionBase.h"

#include "ball/Gameplay.h"
#include "ball/SphereManager.h"
#include "ball/VexaTarget.h"
#include "ball/VisualSphereControllers.h"
#include "ball/VisualSphereView.h"
#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/StateMachine.h"
#include "flow/menu/MediatorOEReward.h"
#include "flow/menu/MenuRewarded.h"
#include "flow/StateMenu.h"
#include "services/AdController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/UI.h"
#include "ui/UIButton.h"

#include "engine/ui/Text.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

StateCollectionBase::StateCollectionBase(StateMachine& stateMachine, SharedData& shared,
                                         Dromel::GameSessionStatus sessionStatus)
    : BaseState(stateMachine, shared), sessionStatus(sessionStatus) {}

UI* StateCollectionBase::ui() const {
    return UI::From(shared.UI);
}

// Dereferences without a test, so the shared economy must be set before a collection state runs.
Economy& StateCollectionBase::economy() const {
    return *shared.economy;
}

// Also null when the shared manager is of another type; callers test for that and skip the view
// work.
SphereManager* StateCollectionBase::spheres() const {
    return dynamic_cast<SphereManager*>(shared.sphereManager.get());
}

void StateCollectionBase::AddOrRemoveCommonListeners(bool add) {
    // A second bind would overwrite the stored tokens, and the first handlers could then no longer
    // be removed.
    if (add == commonBound) {
        return;
    }
    commonBound = add;
    UI* u = ui();
    if (add) {
        backgroundToken = Dromel::SessionManager::OnApplicationEnteredBackground.Add(
            [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationEnteredBackground(s); });
        resumeToken = Dromel::SessionManager::OnApplicationResumed.Add(
            [this](Dromel::GameSessionStatus s) { SessionManager_OnApplicationResumed(s); });
        adToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
            [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
        if (u != nullptr && u->buttonRewardedCoins != nullptr) {
            coinsToken = u->buttonRewardedCoins->AddListener([this] { OnButtonRewardedCoins(); });
        }
        remoteToken = GA::OnRemoteConfigsUpdated.Add([this] { OnExit(); });
        return;
    }
    Dromel::SessionManager::OnApplicationEnteredBackground.Remove(backgroundToken);
    Dromel::SessionManager::OnApplicationResumed.Remove(resumeToken);
    if (Dromel::AdController* ads = Dromel::AdController::ExistingInstance()) {
        ads->RewardedResultEvent.Remove(adToken);
    }
    if (u != nullptr && u->buttonRewardedCoins != nullptr) {
        u->buttonRewardedCoins->RemoveListener(coinsToken);
    }
    GA::OnRemoteConfigsUpdated.Remove(remoteToken);
}

void StateCollectionBase::SessionManager_OnApplicationEnteredBackground(Dromel::GameSessionStatus) {
    // The system may end a backgrounded app without another call, so progress is written now.
    economy().Save();
}

void StateCollectionBase::SessionManager_OnApplicationResumed(Dromel::GameSessionStatus) {
    shared.AppActivated();
    MediatorOEReward::Create(shared, nullptr);
}

void StateCollectionBase::ShowRewardedCoinsButton() {
    UI* u = ui();
    if (u == nullptr || u->buttonRewardedCoins == nullptr) {
        return;
    }
    // Either means of payment is enough: with no video ready but 1 ticket held the button appears.
    // With neither, the method returns without touching the button.
    if (!Dromel::AdController::Instance()->CanShowRewarded(AdPlacement::store_shope_RV) &&
        economy().GetRVTickets() <= 0) {
        return;
    }
    if (u->buttonRewardedCoinsLabel != nullptr) {
        u->buttonRewardedCoinsLabel->SetText("+" + UI::FormatHighAmount(shared.GetRewardCoinsAmount()));
    }
    u->buttonRewardedCoins->Show(false);
}

void StateCollectionBase::HideRewardedCoinsButton() {
    if (UI* u = ui(); u != nullptr && u->buttonRewardedCoins != nullptr) {
        u->buttonRewardedCoins->Hide(false);
    }
}

void StateCollectionBase::CountCoins() {
    if (UI* u = ui(); u != nullptr && u->displayCoins != nullptr) {
        u->displayCoins->SetValueAnimated(economy().GetCoins(), 0.0f);
    }
}

void StateCollectionBase::OnButtonRewardedCoins() {
    // Success can reach the grant in two ways: through the callback passed here, or through the ad
    // result event and OnRewardedAdResult. Both use the same placement and waiting fields.
    MenuRewarded::Request(
        shared, true, AdPlacement::store_shope_RV, currentAdPlacement, waitingForRewardedCoins,
        [this] { OnRewardedSuccess_RewardedCoins(); }, MenuRewarded::Logs{false});
}

void StateCollectionBase::OnRewardedSuccess_RewardedCoins() {
    // Read once, before the recalculation below, so that the sum added and the sum logged agree.
    // If it is 500, then 500 is logged even when the next offer becomes 750.
    const int amount = shared.GetRewardCoinsAmount();
    economy().AddCoins(amount);
    CountCoins();
    HideRewardedCoinsButton();
    shared.RecalculateRewardCoinsAmount();
    RefreshDetails(); // a ball or world may have become affordable
    GA::Instance()->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, amount, GA::ResItemType::rewardedAd,
                                GA::ResItemId::coinsOffer);
}

void StateCollectionBase::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // Done before the success checks, because a success handler may leave the screen and this
    // status must not be set after the change of state.
    if (MenuRewarded::IsClosing(info)) {
        Dromel::SessionManager::SetSessionStatus(sessionStatus);
    }
    // A success of the screen's own placement ends the handling, so one result cannot grant coins
    // as well.
    if (OnOwnRewardedResult(info)) {
        return;
    }
    if (MenuRewarded::CheckRewardedSuccess(info, AdPlacement::store_shope_RV, currentAdPlacement,
                                           waitingForRewardedCoins, MenuRewarded::Logs{false})) {
        OnRewardedSuccess_RewardedCoins();
    }
}

namespace {

// Entry and slides both come through here, so each garage controller gets the same target and
// pool. A null result means no controller could be prepared, and the slide code then skips the
// animation.
VisualSphereGarageController* PrepareGarageView(VisualSphereView* view, SphereManager* pool) {
    VisualSphereGarageController* controller = SphereManager::PrepareForGarage(view);
    if (controller != nullptr) {
        if (Gameplay* gameplay = Gameplay::Instance(); gameplay != nullptr && gameplay->mainVexaTarget) {
            controller->SetVexaTarget(gameplay->mainVexaTarget.Get());
        }
        controller->SetSphereManager(pool);
    }
    return controller;
}

} // namespace

void StateCollectionBase::PrepareCurrentSphereView() {
    SphereManager* pool = spheres();
    if (pool == nullptr || !pool->currentView) {
        // Drops a controller kept from earlier, so that the next slide does not move a view that
        // is no longer current.
        currentController = nullptr;
        return;
    }
    currentController = PrepareGarageView(pool->currentView.Get(), pool);
}

void StateCollectionBase::SlideToSphere(VexaSphereModels model, float inSign, float outDuration, float inDuration) {
    SphereManager* pool = spheres();
    if (pool == nullptr) {
        return;
    }
    // The outgoing view and controller must be saved before the current ones are replaced below.
    previousSphereView = pool->currentView.Get();
    previousController = currentController;
    VisualSphereView* view = pool->GetSphereView(model);
    view->GetGameObject()->SetActive(true);
    view->SetFXActive(true);
    currentController = PrepareGarageView(view, pool);
    pool->currentView = view;
    engine::Vector3 heading = engine::Vector3::Forward();
    if (Gameplay* gameplay = Gameplay::Instance(); gameplay != nullptr && gameplay->mainVexaTarget) {
        heading = gameplay->mainVexaTarget->GetTransform()->Forward();
    }
    // With inSign -1 the new ball starts 5 m behind along the heading while the old one leaves to
    // 5 m ahead; with inSign 1 the two directions swap.
    const engine::Vector3 offset = heading * 5.0f; // metres
    if (previousController != nullptr) {
        previousController->MoveTo(offset * -inSign, outDuration, engine::Ease::InSine, nullptr);
    } else if (previousSphereView != nullptr && previousSphereView != view) {
        // Without a controller nothing can move the old view away, so it goes back directly,
        // unless the pool gave the same view for the new model.
        pool->ReleaseSphereView(previousSphereView);
    }
    if (currentController != nullptr) {
        currentController->MoveFrom(offset * inSign, inDuration, engine::Ease::OutSine, nullptr);
    }
}

void StateCollectionBase::ChangeToMenu() {
    // A delayed change may still be pending; left alone, it would ask for the menu a second time.
    exitCall.Kill();
    stateMachine.ChangeState(StateId::Menu);
}

void StateCollectionBase::ChangeToMenuAfter(float seconds) {
    // At most one delayed change is kept. Its callback holds a pointer to this state.
    exitCall.Kill();
    exitCall = engine::Tweens::DelayedCall(
        seconds, [this] { stateMachine.ChangeState(StateId::Menu); }, true);
}

} // namespace Vexa
