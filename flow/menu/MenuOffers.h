#pragma once
// The pop-ups the menu's chain shows and their answers: the offline-earnings consent and reward, rate us, the
// world try (a world shown for a rewarded video until the next run ends), the RV ticket offer, the timed chest
// (also opened from its home button) and the garage help overlay that shows when no pop-up did. Every close
// path allows the cross promotion again, except the world try's success, which closes its window without.

#include "flow/menu/MenuPopupChain.h"

namespace Vexa {

class MenuCrossPromo;
class MenuHome;
class MenuRewardedRequests;
class SharedData;

/// The chain's windows and their handlers.
class MenuOffers : public MenuPopupChain::Windows {
public:
    MenuOffers(SharedData& shared, MenuCrossPromo& crossPromo, MenuRewardedRequests& rewarded, MenuHome& home);

    /// World offered by the world try.
    int tryEnvironmentID = -1;

    void ShowOEConsent() override;
    bool ShowOEReward() override;
    void ShowRateUs() override;
    void ShowEnvironmentTry(int world) override;
    void ShowRVTicketOffer() override;
    void ShowTimedChest() override;
    /// The garage help's first page after a return from a run, once for each of levels 10 and 20, when some ball
    /// is affordable.
    void TryGarageHelp(bool backFromRun);

    /// The continuation of both offline-earnings mediators.
    void OnOfflineEarningsFinish();
    void OnButtonTimedChest();
    void EnvironmentTry_OnTry();
    void EnvironmentTry_OnExit();
    void ShowRewarded_EnvironmentTry(int environmentID);
    void OnRewardedSuccess_EnvironmentTry();
    void RVTicketOffer_OnClaim();
    void RVTicketOffer_OnExit();
    void OnRewardedSuccess_OfferRVTicket();
    void OnRateUsSubmit(int ratedStars);

private:
    void AllowCrossPromo();

    SharedData& shared;
    MenuCrossPromo& crossPromo;
    MenuRewardedRequests& rewarded;
    MenuHome& home;
};

} // namespace Vexa
