#pragma once
// The values every rewarded flow speaks in: the kind of ad, the availability of a placement, why a request
// failed, the steps of a flow, and the result record the ad wrapper hands to its listeners. Only
// RewardedFinished_GiveReward tells a listener to grant a reward.

#include <string>

namespace Dromel {

/// What kind of ad a result belongs to; every result of this game is Rewarded.
enum class AdType { Unknown = 0, Rewarded = 1 };

/// Outcome of an availability check, in the order the check tests them.
enum class AdAvailability { Unknown = 0, NoConnection = 1, NoFill = 2, PlacementCapped = 3, Available = 4 };

/// Why a rewarded request failed; the numbers are stable.
enum class AdFailReason {
    None = 0,
    Unknown = 1,
    NoConnection = 2,
    NoFill = 3,
    PlacementCapped = 4,
    /// The player closed the overlay before the SDK reported anything.
    NoSDKCallback = 5,
    /// The SDK reported that it could not show the video.
    SDKCallbackError = 6,
};

/// The steps of a rewarded flow as listeners see them; the numbers are stable (7 and 8 are not used).
enum class AdResult {
    Unknown = 0,
    /// A rewarded video became available.
    Fetched = 1,
    Failed = 2,
    Opened = 3,
    Clicked = 4,
    /// The SDK closed the video.
    RewardedClosed = 5,
    /// The SDK granted the reward.
    RewardedReceivedReward = 6,
    /// The flow ended without a reward.
    RewardedFinished_NoReward = 9,
    /// The flow ended and the reward is to be granted.
    RewardedFinished_GiveReward = 10,
};

const char* ToString(AdType type);
const char* ToString(AdAvailability availability);
const char* ToString(AdFailReason reason);
const char* ToString(AdResult result);

/// One rewarded step delivered to the listeners; a new record for each delivery.
struct AdViewInfo {
    /// Placement text the result belongs to.
    std::string adLocation;
    AdType adType = AdType::Unknown;
    AdResult result = AdResult::Unknown;
    /// The reason of a Failed result; otherwise what the sender passed (Unknown for raw SDK steps, None for the
    /// wrapper's own end results).
    AdFailReason adFailReason = AdFailReason::None;
    /// Never filled.
    std::string adNetworkName;
    bool adDidShow = false;
    bool adDidComplete = false;
    bool adDidFinish = false;

    AdViewInfo() = default;
    /// Every field but the result.
    AdViewInfo(std::string location, AdType type, std::string networkName, bool didShow, bool didComplete,
               bool didFinish, AdFailReason failReason)
        : adLocation(std::move(location)), adType(type), adFailReason(failReason),
          adNetworkName(std::move(networkName)), adDidShow(didShow), adDidComplete(didComplete),
          adDidFinish(didFinish) {}
};

} // namespace Dromel
