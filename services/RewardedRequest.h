#pragma once
// The owner's side of a rewarded ad, packaged: ask the ad wrapper for a video of one placement, then grant the
// reward exactly once, on RewardedFinished_GiveReward for that same placement while the request waits. Any other
// end of the flow for the placement (Failed, RewardedFinished_NoReward) stops the wait, so a late or repeated
// success, or a success for another placement, grants nothing; a "no reward" while the wrapper still owes the
// reward (the player left the overlay after the reward arrived) keeps the wait for it. Owners still spend an RV ticket
// first when the player holds one (the UI root's ticket animation), and use this only when they do not.

#include "engine/core/Event.h"
#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"

#include <functional>

namespace Dromel {

class AdController;

/// One owner's rewarded request; unsubscribes when destroyed.
class RewardedRequest {
public:
    /// Receives the reward.
    using Grant = std::function<void()>;
    /// Receives every result after which the video is off screen (the owner restores its session status).
    using Closed = std::function<void(AdResult)>;

    RewardedRequest() = default;
    ~RewardedRequest();
    RewardedRequest(const RewardedRequest&) = delete;
    RewardedRequest& operator=(const RewardedRequest&) = delete;

    /// Shows a rewarded video of the placement through the wrapper (created when missing).
    void Show(AdPlacement placement, Grant onGranted, Closed onClosed = {});
    /// The request waits for its reward.
    bool IsWaiting() const { return waiting; }
    /// Stops waiting; a reward that arrives later grants nothing.
    void Cancel();

private:
    void Handle(const AdViewInfo& info);
    void Unsubscribe();

    AdPlacement placement = AdPlacement::None;
    bool waiting = false;
    Grant grant;
    Closed closed;
    AdController* controller = nullptr;
    engine::EventToken token;
};

} // namespace Dromel
