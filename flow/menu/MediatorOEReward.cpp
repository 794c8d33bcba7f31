/*
 * Pays the offline coins that are due, either as they are or doubled. Init listens for ad results,
 * fixes the amount and shows the window, or removes the mediator at once when the amount is zero.
 * The plain button, the ticket and the ad all end in GrantAndFinish, where the granted flag lets
 * one of them pay. Removal then unsubscribes and runs the caller's continuation.
 */
#include "flow/menu/MediatorOEReward.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "flow/menu/MenuRewarded.h"
#include "flow/OfflineEarningsController.h"
#include "services/AdController.h"
#include "services/GameAnalyticsController.h"
#include "ui/CoinsDisplay.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenOEReward.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

// When null is returned, the OnFinish passed in is dropped without being run, so the caller must
// continue by itself.
std::shared_ptr<MediatorOEReward> MediatorOEReward::Create(SharedData& shared, std::function<void()> OnFinish) {
    if (shared.mediatorManager && shared.mediatorManager->FindMediator<MediatorOEReward>() != nullptr) {
        return nullptr; // the open window keeps its own amount and continuation
    }
    auto mediator = std::make_shared<MediatorOEReward>();
    mediator->OnFinish = std::move(OnFinish);
    mediator->Init(shared);
    return mediator;
}

void MediatorOEReward::Init(SharedData& sharedData) {
    BaseMediator::Init(sharedData.mediatorManager.get());
    shared = &sharedData;
    adToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
        [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
    adBound = true;
    OfflineEarningsController* controller = OfflineEarningsController::instance;
    // The amount is read once, so the player is paid from the same figure the window shows. A
    // missing controller or economy counts as nothing due.
    rewardCoins = controller != nullptr && shared->economy
                      ? controller->GetCurrentOfflineEarningsForLevel(shared->economy->GetLastUnlockedLevel())
                      : 0;
    haveReward = rewardCoins > 0;
    if (!haveReward) {
        DestroyMediator();
        return;
    }
    if (UI* ui = UI::From(shared->UI); ui != nullptr && ui->screenOEReward != nullptr) {
        ui->screenOEReward->Show(false);
        ui->screenOEReward->SetActions([this] { OEReward_OnClaim(); }, [this] { OEReward_OnContinue(); });
        ui->screenOEReward->SetDetails(rewardCoins);
    }
}

void MediatorOEReward::OEReward_OnContinue() {
    GrantAndFinish(rewardCoins, false);
}

void MediatorOEReward::OEReward_OnClaim() {
    // GrantAndFinish would refuse a second payment anyway, but without this check a late click
    // could still spend a ticket or start an ad.
    if (granted) {
        return;
    }
    // A ticket is tried first, and the ad is requested only when this returns false.
    if (MenuRewarded::TrySpendRVTicket(*shared, [this] { OnRewardedSuccess_OfflineEarningsDoubler(); })) {
        return;
    }
    MenuRewarded::RequestAd(AdPlacement::Welcome_Back_RV, currentAdPlacement, waitingForOfflineEarningsDoubler);
}

void MediatorOEReward::OnRewardedSuccess_OfflineEarningsDoubler() {
    GrantAndFinish(rewardCoins * 2, true); // twice the amount in total
}

void MediatorOEReward::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // The event also carries results for other placements, so the placement and the waiting flag
    // pick out the ad requested here.
    if (MenuRewarded::CheckRewardedSuccess(info, AdPlacement::Welcome_Back_RV, currentAdPlacement,
                                           waitingForOfflineEarningsDoubler)) {
        OnRewardedSuccess_OfflineEarningsDoubler();
    }
}

// The coins are the full sum to pay. With 150 due, the plain button passes 150 and the doubler
// 300; the analytics entry logs that same sum, and its item type tells the two apart.
void MediatorOEReward::GrantAndFinish(int coins, bool rewardedAd) {
    if (granted || destroyed) {
        return; // one grant per window, whichever button or result comes first
    }
    granted = true;
    if (shared->economy) {
        shared->economy->AddCoins(coins);
        shared->economy->Save(); // kept even if the app is killed before the next save
    }
    GA::Instance()->LogResource(GA::ResFlowType::Source, GA::ResCurrency::Coin, coins,
                                rewardedAd ? GA::ResItemType::rewardedAd : GA::ResItemType::collect,
                                GA::ResItemId::offlineEarning);
    Finish();
}

// Runs after the coins were added, so GetCoins is already the new balance. A visible counter
// animates up to it, while a hidden one is set directly.
void MediatorOEReward::Finish() {
    if (UI* ui = UI::From(shared->UI)) {
        if (ui->screenOEReward != nullptr) {
            ui->screenOEReward->Hide(false);
        }
        if (ui->displayCoins != nullptr && shared->economy) {
            if (ui->displayCoins->isVisible) {
                ui->displayCoins->SetValueAnimated(shared->economy->GetCoins(), 0.5f);
            } else {
                ui->displayCoins->SetValue(shared->economy->GetCoins());
            }
        }
    }
    DestroyMediator();
}

void MediatorOEReward::OnDestroyMediator() {
    if (adBound) {
        adBound = false;
        if (Dromel::AdController* ads = Dromel::AdController::ExistingInstance()) {
            ads->RewardedResultEvent.Remove(adToken);
        }
    }
    if (UI* ui = UI::From(shared != nullptr ? shared->UI : nullptr); ui != nullptr && ui->screenOEReward != nullptr) {
        // The window can outlive the mediator, and its actions capture this, so they must be
        // cleared before the object goes.
        ui->screenOEReward->SetActions(nullptr, nullptr);
    }
    // Moving the continuation out and emptying the member first means it runs at most once, even
    // if it leads back here.
    std::function<void()> finish = std::move(OnFinish);
    OnFinish = nullptr;
    if (finish) {
        finish();
    }
    BaseMediator::OnDestroyMediator();
}

} // namespace Vexa
