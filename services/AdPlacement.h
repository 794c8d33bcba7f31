#pragma once
// The named rewarded-ad placements. A value's name is, character for character, the placement text sent to the
// ad-mediation SDK and carried by the analytics events. The numbers are stable (templates store them); 1 is
// not used.

#include <optional>
#include <string>
#include <string_view>

namespace Dromel {

/// Named ad placements.
enum class AdPlacement {
    None = 0,
    DefaultRewardedVideo = 2,
    shop_discounted_RV = 3,
    Get_Keys_RV = 4,
    boost_gift_RV = 5,
    unlock_gift_RV = 6,
    store_shope_RV = 7,
    lvl_fail_RV = 8,
    Level_Complete = 9,
    Welcome_Back_RV = 10,
    skip_RV = 11,
    Super_Bonus_Level = 12,
    Try_Background = 13,
    Race_Level = 14,
    Spin_Again = 15,
    Deal_Again = 16,
    Treasure_Timer = 17,
    RacesNoTickets = 18,
    Revive = 19,
    Restart_Level = 20,
    Bonus_Portal_Level = 21,
    Offer_RVTicket = 22,
    Shop_RVTicket = 23,
    Shop_Coins = 24,
    PVPEarningsMultiplier = 25,
    Delayed_Rewarded = 26,
};

/// The placement text of a value.
std::string ToString(AdPlacement placement);
/// The value whose placement text this is, or none.
std::optional<AdPlacement> ParseAdPlacement(std::string_view text);

} // namespace Dromel
