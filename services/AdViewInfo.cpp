/*
 * Gives the fixed text for the ad enums, one overload per enum; the returned pointers refer to
 * string literals, so callers need not free or copy them.
 */
#include "services/AdViewInfo.h"

namespace Dromel {

// AdType::Unknown and any value other than Rewarded share the text "Unknown".
const char* ToString(AdType type) {
    return type == AdType::Rewarded ? "Rewarded" : "Unknown";
}

const char* ToString(AdAvailability availability) {
    switch (availability) {
    case AdAvailability::Unknown:
        return "Unknown";
    case AdAvailability::NoConnection:
        return "NoConnection";
    case AdAvailability::NoFill:
        return "NoFill";
    case AdAvailability::PlacementCapped:
        return "PlacementCapped";
    case AdAvailability::Available:
        return "Available";
    }
    // Reached only by a number that matches no enumerator. The switch has no default label, so
    // compilers that warn about unhandled enumerators can point out a newly added one.
    return "Unknown";
}

const char* ToString(AdFailReason reason) {
    switch (reason) {
    case AdFailReason::None:
        return "None";
    case AdFailReason::Unknown:
        return "Unknown";
    case AdFailReason::NoConnection:
        return "NoConnection";
    case AdFailReason::NoFill:
        return "NoFill";
    case AdFailReason::PlacementCapped:
        return "PlacementCapped";
    case AdFailReason::NoSDKCallback:
        return "NoSDKCallback";
    case AdFailReason::SDKCallbackError:
        return "SDKCallbackError";
    }
    // "Unknown" is also the text of AdFailReason::Unknown, so the text alone does not separate the
    // two cases.
    return "Unknown";
}

const char* ToString(AdResult result) {
    switch (result) {
    case AdResult::Unknown:
        return "Unknown";
    case AdResult::Fetched:
        return "Fetched";
    case AdResult::Failed:
        return "Failed";
    case AdResult::Opened:
        return "Opened";
    case AdResult::Clicked:
        return "Clicked";
    case AdResult::RewardedClosed:
        return "RewardedClosed";
    case AdResult::RewardedReceivedReward:
        return "RewardedReceivedReward";
    case AdResult::RewardedFinished_NoReward:
        return "RewardedFinished_NoReward";
    case AdResult::RewardedFinished_GiveReward:
        return "RewardedFinished_GiveReward";
    }
    // The unused numbers end here: a result cast from 7 or 8 gives "Unknown".
    return "Unknown";
}

} // namespace Dromel
