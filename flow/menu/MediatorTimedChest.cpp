/*
 * Runs one showing of the chest window from creation to removal. Init connects the window's
 * buttons and the ad result event to handlers here. The single and double payments add their coins
 * first and then meet in Collected, which sets the flag that blocks a second payment, refreshes
 * the displays and schedules the removal. Closing without a collection removes the mediator
 * directly. OnDestroyMediator undoes what Init and Collected attached and then runs the
 * continuation.
 */
#include "flow/menu/MediatorTimedChest.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/menu/MenuRewarded.h"
#include "services/AdController.h"
#include "services/GameAnalyticsController.h"
#include "services/SessionManager.h"
#include "ui/CoinParticles.h"
#include "ui/CoinsDisplay.h"
#include "ui/HudButtons.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenTimedChest.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

MediatorTimedChest* MediatorTimedChest::Create(SharedData& shared, std::function<void()> OnContinue,
                                               float windowDelay) {
    // Must come before the new mediator is set up: both drive the same window, and the old one's
    // teardown clears its actions and hides it.
    Release(shared);
    auto mediator = std::make_shared<MediatorTimedChest>();
    mediator->Init(shared, std::move(OnContinue), windowDelay);
    // The local shared_ptr ends here, so the returned pointer is good only while another owner
    // keeps the mediator; callers should not hold it past the removal.
    return mediator.get();
}

void MediatorTimedChest::Release(SharedData& shared) {
    MediatorManager* manager = shared.mediatorManager.get();
    auto* listed = manager != nullptr ? manager->FindMediator<MediatorTimedChest>() : nullptr;
    if (listed != nullptr) {
        // Cleared first because OnDestroyMediator runs whatever continuation it still finds.
        listed->OnContinue = nullptr;
        listed->DestroyMediator();
    }
}

void MediatorTimedChest::Init(SharedData& sharedData, std::function<void()> onContinue, float windowDelay) {
    BaseMediator::Init(sharedData.mediatorManager.get());
    shared = &sharedData;
    OnContinue = std::move(onContinue);
    // Read once for this showing; the same value feeds the window's countdown and decides which
    // action is logged below, with exactly 0 counting as ready.
    const float seconds = shared->GetChestRemainingTime();
    coinsAmount = shared->GetChestCoinsAmount();
    if (UI* ui = UI::From(shared->UI); ui != nullptr && ui->screenTimedChest != nullptr) {
        ScreenTimedChest* screen = ui->screenTimedChest;
        screen->SetShowDelay(windowDelay);
        screen->Show(false);
        screen->SetActions([this] { ScreenTimedChest_OnContinue(); }, [this] { ScreenTimedChest_OnClaim(); },
                           [this] { ScreenTimedChest_OnCollect(); });
        screen->SetDetails(seconds, coinsAmount);
    }
    // The handler captures this, so the token is kept and adBound records that OnDestroyMediator
    // has a subscription to remove.
    adToken = Dromel::AdController::Instance()->RewardedResultEvent.Add(
        [this](const Dromel::AdViewInfo& info) { OnRewardedAdResult(info); });
    adBound = true;
    GA::Instance()->LogTimedChestAction(seconds > 0.0f ? GA::TimedChestAction::ShowTimer
                                                       : GA::TimedChestAction::ShowReward);
}

void MediatorTimedChest::ScreenTimedChest_OnContinue() {
    // After a collection the delayed call already owns the removal, so a late close is neither
    // logged nor allowed to cut the delay short.
    if (collected) {
        return;
    }
    GA::Instance()->LogTimedChestAction(GA::TimedChestAction::Close);
    DestroyMediator();
}

void MediatorTimedChest::ScreenTimedChest_OnCollect() {
    if (collected) {
        return;
    }
    // The coins go in before Collected, which reads the new balance for the coin display.
    shared->economy->AddCoins(coinsAmount);
    GA::Instance()->LogTimedChestAction(GA::TimedChestAction::Collect);
    Collected();
}

void MediatorTimedChest::ScreenTimedChest_OnClaim() {
    if (collected) {
        return;
    }
    // Success can come through this callback or through OnRewardedAdResult, which checks the same
    // placement and waiting fields; both end in OnRewardedSuccess_Claim.
    MenuRewarded::Request(*shared, true, AdPlacement::Treasure_Timer, currentAdPlacement, waitingForClaim,
                          [this] { OnRewardedSuccess_Claim(); });
}

void MediatorTimedChest::OnRewardedSuccess_Claim() {
    // Stops a second success from paying again, and a late one from paying after the removal.
    if (collected || destroyed) {
        return;
    }
    // A chest of 50 coins pays 100 here, in place of the single amount and not on top of it.
    shared->economy->AddCoins(coinsAmount * 2);
    GA::Instance()->LogTimedChestAction(GA::TimedChestAction::CollectDouble);
    Collected();
}

void MediatorTimedChest::Collected() {
    // Set before anything else, since the button handlers and the claim success test it.
    collected = true;
    waitingForClaim = false;
    shared->SetChestCollected();
    if (UI* ui = UI::From(shared->UI)) {
        ScreenTimedChest* screen = ui->screenTimedChest;
        if (ui->coinParticlesBig != nullptr) {
            if (screen != nullptr && screen->rewardIcon != nullptr) {
                // The old source has to be saved before the next lines overwrite it;
                // burstSourceTaken is separate because the saved pointer may itself be null.
                burstSourceBefore = ui->coinParticlesBig->source;
                burstSourceTaken = true;
                ui->coinParticlesBig->source = engine::RectTransform::Of(screen->rewardIcon->GetGameObject());
            }
            ui->coinParticlesBig->Show(1.0f, false);
        }
        if (ui->displayCoins != nullptr) {
            ui->displayCoins->SetValueAnimated(shared->economy->GetCoins(), 0.8f);
        }
        if (screen != nullptr) {
            if (screen->buttonClaim != nullptr) {
                screen->buttonClaim->Hide(false);
            }
            if (screen->buttonCollect != nullptr) {
                screen->buttonCollect->Hide(false);
            }
        }
        if (ui->screenHome != nullptr && ui->screenHome->buttonTimedChest != nullptr) {
            ui->screenHome->buttonTimedChest->Hide(false);
        }
    }
    closeCall = engine::Tweens::DelayedCall(
        CLOSE_DELAY, [this] { DestroyMediator(); }, true);
}

void MediatorTimedChest::OnRewardedAdResult(const Dromel::AdViewInfo& info) {
    // Done for a closing ad whatever its placement, before the check whether it pays for this
    // chest.
    if (MenuRewarded::IsClosing(info)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::Menu);
    }
    if (MenuRewarded::CheckRewardedSuccess(info, AdPlacement::Treasure_Timer, currentAdPlacement, waitingForClaim)) {
        OnRewardedSuccess_Claim();
    }
}

void MediatorTimedChest::OnDestroyMediator() {
    // The delayed call captures this, so it must not outlive the mediator when the removal comes
    // from elsewhere.
    closeCall.Kill();
    if (adBound) {
        adBound = false;
        if (Dromel::AdController* ads = Dromel::AdController::ExistingInstance()) {
            ads->RewardedResultEvent.Remove(adToken);
        }
    }
    if (UI* ui = UI::From(shared->UI); ui != nullptr && ui->screenTimedChest != nullptr) {
        // The actions set in Init capture this too; they are dropped before the window starts
        // hiding.
        ui->screenTimedChest->SetActions(nullptr, nullptr, nullptr);
        ui->screenTimedChest->Hide(false);
        if (burstSourceTaken && ui->coinParticlesBig != nullptr) {
            ui->coinParticlesBig->source = burstSourceBefore; // the burst has left the sack by now
            burstSourceTaken = false;
        }
    }
    // Moved to a local so that the member is already empty while the continuation runs, and it
    // cannot run twice.
    std::function<void()> next = std::move(OnContinue);
    OnContinue = nullptr;
    if (next) {
        next();
    }
    BaseMediator::OnDestroyMediator();
}

} // namespace Vexa
