/*
 * Opens the pop-ups the menu's chain asks for and handles their answers. Each Show method hands
 * its window or mediator callbacks that lead back into this object, so it must outlive them.
 * Rewarded offers go through MenuRewardedRequests, and the reward is applied in a separate success
 * handler. The exit handlers hide their window first and then allow the cross promotion, which is
 * refused while a listed window is still visible.
 */
#include "flow/menu/MenuOffers.h"

#include "core/Economy.h"
#include "core/SharedData.h"
#include "engine/core/Log.h"
#include "flow/menu/MediatorOEConsent.h"
#include "flow/menu/MediatorOEReward.h"
#include "flow/menu/MediatorTimedChest.h"
#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuHome.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "level/Environment.h"
#include "sdk/StoreReview.h"
#include "services/AnalyticsController.h"
#include "services/GameAnalyticsController.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"
#include "ui/screens/menu/ScreenRateUs.h"

namespace Vexa {

using Dromel::AdPlacement;
using GA = GameAnalyticsController;

MenuOffers::MenuOffers(SharedData& shared, MenuCrossPromo& crossPromo, MenuRewardedRequests& rewarded, MenuHome& home)
    : shared(shared), crossPromo(crossPromo), rewarded(rewarded), home(home) {}

void MenuOffers::AllowCrossPromo() {
    crossPromo.CanShowCrossPromo(UI::From(shared.UI));
}

// --- the chain's windows ---

void MenuOffers::ShowOEConsent() {
    MediatorOEConsent::Create(shared, [this] { OnOfflineEarningsFinish(); });
}

bool MenuOffers::ShowOEReward() {
    const auto reward = MediatorOEReward::Create(shared, [this] { OnOfflineEarningsFinish(); });
    // Tells the chain whether a reward window really came up; a missing mediator counts as no
    // reward.
    return reward != nullptr && reward->haveReward;
}

void MenuOffers::ShowRateUs() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenRateUs != nullptr) {
        u->screenRateUs->Show(false);
        // The rating comes back through OnRateUsSubmit, which also closes the window.
        u->screenRateUs->OnSubmit = [this](int stars) { OnRateUsSubmit(stars); };
    }
}

void MenuOffers::ShowEnvironmentTry(int world) {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenEnvironmentTry != nullptr) {
        u->screenEnvironmentTry->Show(false);
        u->screenEnvironmentTry->SetEnvironment(world);
        // Leaving and trying are separate paths: only the exit allows the cross promotion and
        // plays the progress ring.
        u->screenEnvironmentTry->SetActions([this] { EnvironmentTry_OnExit(); }, [this] { EnvironmentTry_OnTry(); });
    }
}

void MenuOffers::ShowRVTicketOffer() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenRVTicketOffer != nullptr) {
        u->screenRVTicketOffer->Show(false);
        u->screenRVTicketOffer->SetActions([this] { RVTicketOffer_OnExit(); }, [this] { RVTicketOffer_OnClaim(); });
    }
}

void MenuOffers::ShowTimedChest() {
    GA::Instance()->LogTimedChestAction(GA::TimedChestAction::OpenAuto);
    // The automatic showing waits 1.5 s before its window appears; the home button's showing
    // passes 0 and opens without that wait.
    MediatorTimedChest::Create(
        shared, [this] { AllowCrossPromo(); }, 1.5f);
}

void MenuOffers::TryGarageHelp(bool backFromRun) {
    // Cleared before the early returns, so the flag is true only if this very call showed the
    // help.
    shared.showingGarageHelp = false;
    if (!backFromRun) {
        return;
    }
    const int L = shared.economy->GetLastUnlockedLevel();
    // Yields 0 for nothing to show, otherwise 10 or 20 for the help that is due; the seen flags
    // passed in keep each from coming back.
    const int due =
        MenuPopupChain::GarageHelpDue(L, SharedData::GetHasSeenGarageHelp10(), SharedData::GetHasSeenGarageHelp20(),
                                      shared.economy->HasCoinsForAquireSphere(false));
    if (due == 0) {
        return;
    }
    AnalyticsController::Instance()->LogGarageHelpShow(L);
    // The help is marked as seen before the window is looked up, so it counts as shown even on a
    // UI without that screen.
    if (due == 10) {
        SharedData::SetHasSeenGarageHelp10();
    } else {
        SharedData::SetHasSeenGarageHelp20();
    }
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenGarageHelp != nullptr) {
        u->screenGarageHelp->Show(false);
        u->screenGarageHelp->ShowScreen(0);
    }
    shared.showingGarageHelp = true;
}

// --- answers ---

void MenuOffers::OnOfflineEarningsFinish() {
    AllowCrossPromo();
}

void MenuOffers::OnButtonTimedChest() {
    // Forbidden before the window opens; the continuation allows it again. If Create replaces a
    // showing still listed, that one's continuation is dropped, so it cannot give the permission
    // early.
    crossPromo.DontShowCrossPromo();
    GA::Instance()->LogTimedChestAction(GA::TimedChestAction::OpenClick);
    MediatorTimedChest::Create(
        shared, [this] { AllowCrossPromo(); }, 0.0f);
}

void MenuOffers::EnvironmentTry_OnTry() {
    UI* u = UI::From(shared.UI);
    // The world is taken from the open window; without one, -1 is passed on, the same value the
    // field starts with.
    ShowRewarded_EnvironmentTry(
        u != nullptr && u->screenEnvironmentTry != nullptr ? u->screenEnvironmentTry->environment : -1);
}

void MenuOffers::ShowRewarded_EnvironmentTry(int environmentID) {
    // Stored before the request, because the success handler takes no argument and reads the world
    // from this field.
    tryEnvironmentID = environmentID;
    rewarded.Request(shared, true, AdPlacement::Try_Background, [this] { OnRewardedSuccess_EnvironmentTry(); });
}

void MenuOffers::OnRewardedSuccess_EnvironmentTry() {
    GA::Instance()->LogEnvironmentsAction(tryEnvironmentID, GA::EnvironmentsAction::TryOffer);
    if (EnvironmentSetter* setter = EnvironmentSetter::instance()) {
        // Changes the scene at once, while the copy in SharedData below carries the choice beyond
        // this object.
        setter->SetUpEnvironment(tryEnvironmentID);
    }
    shared.tryEnvironmentID = tryEnvironmentID;
    if (UI* u = UI::From(shared.UI);
        u != nullptr && u->screenEnvironmentTry != nullptr && u->screenEnvironmentTry->isVisible) {
        u->screenEnvironmentTry->Hide(false);
    }
}

void MenuOffers::EnvironmentTry_OnExit() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenEnvironmentTry != nullptr) {
        u->screenEnvironmentTry->Hide(false);
    }
    AllowCrossPromo();
    home.ShowButtonEnvironmentsProgress();
}

void MenuOffers::RVTicketOffer_OnClaim() {
    // No callback is passed, so a success has to reach OnRewardedSuccess_OfferRVTicket by another
    // route than this request's own callback.
    rewarded.Request(shared, false, AdPlacement::Offer_RVTicket, nullptr);
}

void MenuOffers::OnRewardedSuccess_OfferRVTicket() {
    // Reuses the exit path to close the window, allow the cross promotion and play the ring,
    // before the ticket is added and counted up.
    RVTicketOffer_OnExit();
    home.AddRVTicket();
}

void MenuOffers::RVTicketOffer_OnExit() {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenRVTicketOffer != nullptr) {
        u->screenRVTicketOffer->Hide(false);
    }
    AllowCrossPromo();
    home.ShowButtonEnvironmentsProgress();
}

void MenuOffers::OnRateUsSubmit(int ratedStars) {
    if (UI* u = UI::From(shared.UI); u != nullptr && u->screenRateUs != nullptr) {
        u->screenRateUs->Hide(false);
    }
    // Only 4 stars or more ask for a store review. The test short-circuits, so 3 or fewer neither
    // make the request nor log a failure.
    if (ratedStars > 3 && !sdk::StoreReview::RequestReview()) {
        engine::Log::Info("request for review failed: Unavailable");
    }
    // The rating is logged whatever its value and whether or not the review request went through.
    AnalyticsController::Instance()->LogRateUs(ratedStars);
    AllowCrossPromo();
}

} // namespace Vexa
