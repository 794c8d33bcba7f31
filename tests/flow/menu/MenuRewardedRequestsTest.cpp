// The menu's rewarded requests: a video sets only its own placement's flag, a result grants only the current
// placement once, a closed flow returns the session to the menu, an RV ticket skips the video, and an entry
// forgets only the home screen's four requests.

#include "core/Economy.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "services/AdController.h"
#include "services/SessionManager.h"
#include "tests/flow/menu/MenuFixture.h"

namespace menutest {
namespace {

using namespace Vexa;
using Dromel::AdPlacement;

// Drives one request set with real requests and hand-made ad results. A request records the
// current placement and, when a video has to be waited for, raises that placement's flag. Grant
// turns a result into the placement to pay, or None: it pays only when the result gives a reward
// and the current placement's flag is up, and it lowers the flag as it pays. The fixture's ad
// wrapper decides whether a video can be shown.
class MenuRewardedRequestsTest : public MenuFixture {
protected:
    static Dromel::AdViewInfo Result(Dromel::AdResult result) {
        Dromel::AdViewInfo info;
        info.result = result;
        return info;
    }
    MenuRewardedRequests requests;
};

TEST_F(MenuRewardedRequestsTest, EveryPlacementGrantsItsOwnRewardOnceAndNoOther) {
    for (AdPlacement placement : MenuRewardedRequests::PLACEMENTS) {
        SCOPED_TRACE(static_cast<int>(placement));
        ASSERT_NE(requests.FlagOf(placement), nullptr);
        ASSERT_TRUE(Dromel::AdController::Instance()->CanShowRewarded(placement));
        requests.Request(shared, false, placement, nullptr);
        EXPECT_EQ(requests.currentAdPlacement, placement);
        ASSERT_TRUE(*requests.FlagOf(placement)) << "a video is loaded: it is waited for";
        for (AdPlacement other : MenuRewardedRequests::PLACEMENTS) {
            EXPECT_EQ(*requests.FlagOf(other), other == placement) << static_cast<int>(other);
        }
        // A closed video pays nothing but leaves the flag up, which is why the rewarded result on
        // the next line can still pay.
        EXPECT_EQ(requests.Grant(Result(Dromel::AdResult::RewardedClosed)), AdPlacement::None);
        EXPECT_EQ(requests.Grant(Result(Dromel::AdResult::RewardedFinished_GiveReward)), placement);
        EXPECT_EQ(requests.Grant(Result(Dromel::AdResult::RewardedFinished_GiveReward)), AdPlacement::None)
            << "a second result grants nothing";
        EXPECT_FALSE(*requests.FlagOf(placement));
        // The next round asserts that a video can be shown, so this waits for one, for at most 40
        // steps of 0.5 s, or 20 s.
        for (int wait = 0; wait < 40 && !Dromel::AdController::Instance()->CanShowRewarded(placement); ++wait) {
            Run(0.5f); // the stand-in's video ends and the next one loads
        }
    }
    EXPECT_EQ(requests.FlagOf(AdPlacement::Treasure_Timer), nullptr) << "not one of the menu's";
}

TEST_F(MenuRewardedRequestsTest, AResultForAnotherPlacementThanTheCurrentGrantsNothing) {
    requests.Request(shared, false, AdPlacement::Shop_Coins, nullptr);
    // Moves the current placement away by hand while the flag of Shop_Coins is still up, so the
    // two no longer agree.
    requests.currentAdPlacement = AdPlacement::Shop_RVTicket;
    EXPECT_EQ(requests.Grant(Result(Dromel::AdResult::RewardedFinished_GiveReward)), AdPlacement::None);
    EXPECT_TRUE(requests.waitingForShopCoins) << "still waited for";
}

TEST_F(MenuRewardedRequestsTest, AClosedFlowReturnsTheSessionToTheMenu) {
    for (const Dromel::AdResult result :
         {Dromel::AdResult::Failed, Dromel::AdResult::RewardedClosed, Dromel::AdResult::RewardedFinished_NoReward}) {
        // Set again for each result, so that the menu status found afterwards must come from this
        // call to Grant.
        Dromel::SessionManager::SetSessionStatus(Dromel::GameSessionStatus::LevelPlay);
        EXPECT_EQ(requests.Grant(Result(result)), AdPlacement::None);
        EXPECT_EQ(Dromel::SessionManager::CurrentSessionStatus(), Dromel::GameSessionStatus::Menu)
            << static_cast<int>(result);
    }
}

TEST_F(MenuRewardedRequestsTest, AnRVTicketPaysWithoutAVideoWhenTheRequestTakesOne) {
    GiveRVTickets(2);
    int granted = 0;
    // With false as its second argument the request goes to a video although two tickets are held.
    requests.Request(shared, false, AdPlacement::Shop_RVTicket, [&granted] { ++granted; });
    EXPECT_TRUE(requests.waitingForShopRVTicket) << "this request takes no ticket";
    EXPECT_EQ(economy().GetRVTickets(), 2);
    // With true a ticket is taken at once, 2 - 1 = 1, and no flag is raised because no video is
    // awaited.
    requests.Request(shared, true, AdPlacement::Shop_Coins, [&granted] { ++granted; });
    EXPECT_FALSE(requests.waitingForShopCoins);
    EXPECT_EQ(economy().GetRVTickets(), 1);
    EXPECT_EQ(granted, 0) << "granted after the ticket's animation";
    Run(1.0f);
    // One call, from the ticket's request; the callback of the first request has not run, as its
    // video gave no result to grant.
    EXPECT_EQ(granted, 1);
}

TEST_F(MenuRewardedRequestsTest, AnEntryForgetsTheHomeScreensRequestsAndKeepsTheShopsAndTheOffers) {
    // Raises every flag through the pointers FlagOf returns, so a flag found down after the entry
    // was cleared by ClearOnEntry.
    for (AdPlacement placement : MenuRewardedRequests::PLACEMENTS) {
        *requests.FlagOf(placement) = true;
    }
    requests.ClearOnEntry();
    for (AdPlacement placement : MenuRewardedRequests::PLACEMENTS) {
        const bool kept = placement == AdPlacement::Shop_Coins || placement == AdPlacement::Shop_RVTicket ||
                          placement == AdPlacement::Offer_RVTicket;
        EXPECT_EQ(*requests.FlagOf(placement), kept) << static_cast<int>(placement);
    }
}

} // namespace
} // namespace menutest
