/*
 * Pairs each placement the menu asks for with its own waiting flag. Request lends that flag and
 * the one currentAdPlacement to MenuRewarded by reference, and Grant uses the same pair to decide
 * what a video result pays for.
 */
#include "flow/menu/MenuRewardedRequests.h"

#include "flow/menu/MenuRewarded.h"
#include "services/SessionManager.h"

namespace Vexa {

using Dromel::AdPlacement;

// This switch has to cover each entry of PLACEMENTS, because Grant dereferences the answer without
// a null test.
bool* MenuRewardedRequests::FlagOf(AdPlacement placement) {
    switch (placement) {
    case AdPlacement::store_shope_RV:
        return &waitingForRewardedCoins;
    case AdPlacement::Try_Background:
        return &waitingForEnvironmentTry;
    case AdPlacement::Spin_Again:
        return &waitingForSpinAgain;
    case AdPlacement::RacesNoTickets:
        return &waitingForRacesNoTickets;
    case AdPlacement::Offer_RVTicket:
        return &waitingForOfferRVTicket;
    case AdPlacement::Shop_RVTicket:
        return &waitingForShopRVTicket;
    case AdPlacement::Shop_Coins:
        return &waitingForShopCoins;
    default:
        return nullptr;
    }
}

void MenuRewardedRequests::Request(SharedData& shared, bool acceptsRVTicket, AdPlacement placement,
                                   std::function<void()> onSuccess) {
    bool* flag = FlagOf(placement);
    // A placement without a flag stops here, before a ticket is spent.
    if (flag == nullptr) {
        return;
    }
    MenuRewarded::Request(shared, acceptsRVTicket, placement, currentAdPlacement, *flag, std::move(onSuccess));
}

AdPlacement MenuRewardedRequests::Grant(const Dromel::AdViewInfo& info) {
    // Comes before the placement test, so a closing result resets the status even when it grants
    // nothing.
    if (MenuRewarded::IsClosing(info)) {
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::Menu);
    }
    for (AdPlacement placement : PLACEMENTS) {
        if (placement != currentAdPlacement) {
            continue;
        }
        return MenuRewarded::CheckRewardedSuccess(info, placement, currentAdPlacement, *FlagOf(placement))
                   ? placement
                   : AdPlacement::None;
    }
    return AdPlacement::None;
}

// The current placement is kept. A late result for one of these four still matches it, but then
// fails on the cleared flag.
void MenuRewardedRequests::ClearOnEntry() {
    waitingForRewardedCoins = false;
    waitingForEnvironmentTry = false;
    waitingForSpinAgain = false;
    waitingForRacesNoTickets = false;
}

} // namespace Vexa
