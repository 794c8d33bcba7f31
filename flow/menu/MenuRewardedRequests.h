#pragma once
// The menu's rewarded requests: one current placement and a waiting flag per placement the menu asks for. A
// request of the menu's form (flow/MenuRewarded.h) sets the flag of its placement when a video shows; the one
// result handler of the menu grants a reward only for the current placement while its flag is set, so a result
// for a placement the menu did not ask for, or a second result for one already granted, grants nothing.

#include "services/AdPlacement.h"
#include "services/AdViewInfo.h"

#include <functional>

namespace Vexa {

class SharedData;

/// The current placement, the seven waiting flags and the grant test.
class MenuRewardedRequests {
public:
    /// The placements the menu requests, in the order the result handler tests them.
    static constexpr Dromel::AdPlacement PLACEMENTS[] = {
        Dromel::AdPlacement::store_shope_RV, Dromel::AdPlacement::Try_Background, Dromel::AdPlacement::Spin_Again,
        Dromel::AdPlacement::RacesNoTickets, Dromel::AdPlacement::Offer_RVTicket, Dromel::AdPlacement::Shop_RVTicket,
        Dromel::AdPlacement::Shop_Coins};

    /// Placement of the last request that asked for a video.
    Dromel::AdPlacement currentAdPlacement = Dromel::AdPlacement::None;
    bool waitingForRewardedCoins = false;
    bool waitingForEnvironmentTry = false;
    bool waitingForSpinAgain = false;
    bool waitingForRacesNoTickets = false;
    bool waitingForShopCoins = false;
    bool waitingForShopRVTicket = false;
    bool waitingForOfferRVTicket = false;

    /// The waiting flag of a placement the menu requests; null for any other.
    bool* FlagOf(Dromel::AdPlacement placement);
    /// A rewarded request for placement: an RV ticket first when accepted and held (onSuccess after its
    /// animation), else a video whose reward arrives through Grant.
    void Request(SharedData& shared, bool acceptsRVTicket, Dromel::AdPlacement placement,
                 std::function<void()> onSuccess);
    /// The placement whose reward a result grants (its flag cleared and the success logged), None when it grants
    /// nothing. A result that ends the rewarded flow returns the session status to the menu first.
    Dromel::AdPlacement Grant(const Dromel::AdViewInfo& info);
    /// Entering the menu forgets the four requests of its home screen; the shop's and the ticket offer's stay.
    void ClearOnEntry();
};

} // namespace Vexa
