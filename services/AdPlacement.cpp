/*
 * Translates ad placements to and from their text by scanning one shared table, so both directions
 * agree on every listed name.
 */
#include "services/AdPlacement.h"

#include <array>
#include <utility>

namespace Dromel {

namespace {

// Each enumerator needs one row here, with distinct values and texts, because both lookups stop at
// the first match. A row left out makes ToString return digits and ParseAdPlacement reject the
// name.
constexpr std::array<std::pair<AdPlacement, const char*>, 26> NAMES = {{
    {AdPlacement::None, "None"},
    {AdPlacement::DefaultRewardedVideo, "DefaultRewardedVideo"},
    {AdPlacement::shop_discounted_RV, "shop_discounted_RV"},
    {AdPlacement::Get_Keys_RV, "Get_Keys_RV"},
    {AdPlacement::boost_gift_RV, "boost_gift_RV"},
    {AdPlacement::unlock_gift_RV, "unlock_gift_RV"},
    {AdPlacement::store_shope_RV, "store_shope_RV"},
    {AdPlacement::lvl_fail_RV, "lvl_fail_RV"},
    {AdPlacement::Level_Complete, "Level_Complete"},
    {AdPlacement::Welcome_Back_RV, "Welcome_Back_RV"},
    {AdPlacement::skip_RV, "skip_RV"},
    {AdPlacement::Super_Bonus_Level, "Super_Bonus_Level"},
    {AdPlacement::Try_Background, "Try_Background"},
    {AdPlacement::Race_Level, "Race_Level"},
    {AdPlacement::Spin_Again, "Spin_Again"},
    {AdPlacement::Deal_Again, "Deal_Again"},
    {AdPlacement::Treasure_Timer, "Treasure_Timer"},
    {AdPlacement::RacesNoTickets, "RacesNoTickets"},
    {AdPlacement::Revive, "Revive"},
    {AdPlacement::Restart_Level, "Restart_Level"},
    {AdPlacement::Bonus_Portal_Level, "Bonus_Portal_Level"},
    {AdPlacement::Offer_RVTicket, "Offer_RVTicket"},
    {AdPlacement::Shop_RVTicket, "Shop_RVTicket"},
    {AdPlacement::Shop_Coins, "Shop_Coins"},
    {AdPlacement::PVPEarningsMultiplier, "PVPEarningsMultiplier"},
    {AdPlacement::Delayed_Rewarded, "Delayed_Rewarded"},
}};

} // namespace

std::string ToString(AdPlacement placement) {
    for (const auto& [value, name] : NAMES) {
        if (value == placement) {
            return name;
        }
    }
    // A value without a row comes back as its number: the unused 1 gives "1", which
    // ParseAdPlacement does not turn back into a value.
    return std::to_string(static_cast<int>(placement));
}

// The comparison is exact and case-sensitive. The text "None" yields AdPlacement::None, which
// differs from the empty optional returned for unknown text.
std::optional<AdPlacement> ParseAdPlacement(std::string_view text) {
    for (const auto& [value, name] : NAMES) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Dromel
