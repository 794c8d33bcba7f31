/*
 * Pays for a request with an RV ticket or a rewarded video, and later judges whether the video's
 * result earns the reward. The state stays with the caller: RequestAd writes the current placement
 * and the waiting flag through references, and CheckRewardedSuccess tests them when the result
 * arrives. Only the ticket route calls onSuccess; after a video the owner has to grant the reward
 * from its own result handler.
 */
#include "flow/menu/MenuRewarded.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "services/AdController.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/UI.h"

namespace Vexa {

using Dromel::AdPlacement;

bool MenuRewarded::TrySpendRVTicket(SharedData& shared, std::function<void()> onSuccess) {
    if (!shared.economy || !shared.economy->ConsumeRVTicket()) {
        return false;
    }
    if (UI* ui = UI::From(shared.UI)) {
        // The ticket is already spent here, so the count handed to the animation is the reduced
        // one.
        ui->ConsumeRVTicket(shared.economy->GetRVTickets(), std::move(onSuccess));
    } else if (onSuccess) {
        onSuccess();
    }
    return true;
}

bool MenuRewarded::RequestAd(AdPlacement placement, AdPlacement& currentAdPlacement, bool& waitingFlag, Logs logs) {
    // Changes even when no video can be shown; whether a result is awaited is told by the waiting
    // flag alone.
    currentAdPlacement = placement;
    if (logs.engineAnalytics) {
        AnalyticsController::Instance()->LogRewardedAdClick(placement);
    }
    Dromel::AdController* ads = Dromel::AdController::Instance();
    if (!ads->CanShowRewarded(placement)) {
        return false;
    }
    if (logs.engineAnalytics) {
        AnalyticsController::Instance()->LogRewardedAd(placement, AnalyticsController::RewardedAdState::Start);
    }
    GameAnalyticsController::Instance()->LogRewardedAd(placement, "Start", "");
    // Set before ShowRewarded, so that a result arriving during that call would already find the
    // flag up.
    waitingFlag = true;
    ads->ShowRewarded(placement);
    return true;
}

void MenuRewarded::Request(SharedData& shared, bool acceptsRVTicket, AdPlacement placement,
                           AdPlacement& currentAdPlacement, bool& waitingFlag, std::function<void()> onSuccess,
                           Logs logs) {
    if (acceptsRVTicket && TrySpendRVTicket(shared, std::move(onSuccess))) {
        return;
    }
    RequestAd(placement, currentAdPlacement, waitingFlag, logs);
}

bool MenuRewarded::CheckRewardedSuccess(const Dromel::AdViewInfo& info, AdPlacement placement,
                                        AdPlacement currentAdPlacement, bool& waitingFlag, Logs logs) {
    // A result that fails one of these tests leaves the flag as it was.
    if (info.result != Dromel::AdResult::RewardedFinished_GiveReward || currentAdPlacement != placement ||
        !waitingFlag) {
        return false;
    }
    waitingFlag = false;
    if (logs.engineAnalytics) {
        AnalyticsController::Instance()->LogRewardedAd(placement, AnalyticsController::RewardedAdState::Success);
    }
    GameAnalyticsController::Instance()->LogRewardedAd(placement, "Success", "");
    return true;
}

bool MenuRewarded::IsClosing(const Dromel::AdViewInfo& info) {
    return Dromel::AdController::RewardedAdResultClosed(info.result);
}

} // namespace Vexa
