#pragma once
// The menu's form of a rewarded request, shared by the menu states and mediators: spend an RV ticket when the
// request accepts one and the player holds one (with the ticket animation, then the success), otherwise
// remember the placement, log the click, and only when the ad wrapper can show a video for it log the start, set
// the request's waiting flag and show the video. The owner grants the reward on RewardedFinished_GiveReward for
// its own current placement while the flag is set (CheckRewardedSuccess clears the flag and logs the success).

#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"

#include <functional>

namespace Vexa {

class SharedData;

/// Which logs a rewarded request writes.
struct MenuRewardedLogs {
    /// Log the click and the engine-analytics start and success (the collection states log neither).
    bool engineAnalytics = true;
};

/// Static helpers of the rewarded pattern.
class MenuRewarded {
public:
    using Logs = MenuRewardedLogs;
    /// Spends an RV ticket when one can be consumed: the ticket animation runs and onSuccess follows it (at once
    /// without a UI root). False when no ticket was spent.
    static bool TrySpendRVTicket(SharedData& shared, std::function<void()> onSuccess);
    /// The ad half of the request; false when no video could be shown (nothing is waited for then).
    static bool RequestAd(Dromel::AdPlacement placement, Dromel::AdPlacement& currentAdPlacement, bool& waitingFlag,
                          Logs logs = {});
    /// The whole request: the RV ticket first when accepted, else the ad.
    static void Request(SharedData& shared, bool acceptsRVTicket, Dromel::AdPlacement placement,
                        Dromel::AdPlacement& currentAdPlacement, bool& waitingFlag, std::function<void()> onSuccess,
                        Logs logs = {});
    /// True (with the flag cleared and the success logged) when the result grants the reward of placement: a
    /// RewardedFinished_GiveReward while placement is the current one and its flag is set.
    static bool CheckRewardedSuccess(const Dromel::AdViewInfo& info, Dromel::AdPlacement placement,
                                     Dromel::AdPlacement currentAdPlacement, bool& waitingFlag, Logs logs = {});
    /// The wrapper's test of a result that ends the rewarded flow.
    static bool IsClosing(const Dromel::AdViewInfo& info);
};

} // namespace Vexa
