/*
 * Turns the ad controller's shared result event into at most one grant per Show call. Show
 * subscribes once per controller and starts the wait; Handle filters results by placement, passes
 * on the closing ones and settles the wait. The subscription captures this, so the destructor
 * removes it.
 */
#include "services/RewardedRequest.h"

#include "services/AdController.h"

namespace Dromel {

RewardedRequest::~RewardedRequest() {
    Unsubscribe();
}

void RewardedRequest::Show(AdPlacement value, Grant onGranted, Closed onClosed) {
    AdController* ads = AdController::Instance();
    if (controller != ads) {
        Unsubscribe();
        controller = ads;
        token = ads->RewardedResultEvent.Add([this](const AdViewInfo& info) { Handle(info); });
    }
    placement = value;
    grant = std::move(onGranted);
    closed = std::move(onClosed);
    // Set before ShowRewarded, so a result raised during that call finds the request waiting.
    waiting = true;
    ads->ShowRewarded(placement);
}

void RewardedRequest::Cancel() {
    waiting = false;
}

void RewardedRequest::Handle(const AdViewInfo& info) {
    if (info.adLocation != ToString(placement)) {
        return;
    }
    if (AdController::RewardedAdResultClosed(info.result) && closed) {
        closed(info.result);
    }
    if (info.result == AdResult::RewardedFinished_GiveReward && waiting) {
        // Cleared before the action, which may call Show for another video; clearing it afterwards
        // would cancel that new wait.
        waiting = false;
        if (auto action = grant) {
            action();
        }
    } else if (info.result == AdResult::Failed ||
               (info.result == AdResult::RewardedFinished_NoReward && !(controller && controller->RewardOwed()))) {
        waiting = false;
    }
}

void RewardedRequest::Unsubscribe() {
    // Comparing with the existing controller first avoids calling into one that has already been
    // destroyed.
    if (controller && AdController::ExistingInstance() == controller) {
        controller->RewardedResultEvent.Remove(token);
    }
    controller = nullptr;
}

} // namespace Dromel
