// The chain's windows and their answers: the RV ticket offer closes before it pays, the world try's success keeps
// the tried world without allowing the cross promotion, and the garage help shows once per threshold after a
// run.

#include "core/Economy.h"
#include "core/SharedData.h"
#include "core/UserInventory.h"
#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuHome.h"
#include "flow/menu/MenuOffers.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenEnvironmentTry.h"
#include "ui/screens/menu/ScreenGarageHelp.h"
#include "ui/screens/menu/ScreenRVTicketOffer.h"

namespace menutest {
namespace {

using namespace Vexa;

// Opens the ticket offer, the world try and the garage help on a real UI root and answers them by
// calling their handlers directly. A claim or a try only leaves a waiting flag in the request set;
// the success handler is then called by hand in place of a finished video. What it paid is read
// back from the economy or the shared context, and the cross promotion's flag tells which way of
// closing a window was taken.
class MenuOffersTest : public MenuFixture {
protected:
    MenuCrossPromo crossPromo;
    MenuRewardedRequests rewarded;
    MenuHome home{shared};
    // Declared last because it is built from the members above, and members are initialised in
    // declaration order. All of this happens before SetUp runs, so these constructors cannot count
    // on what SetUp puts into shared.
    MenuOffers offers{shared, crossPromo, rewarded, home};
};

TEST_F(MenuOffersTest, TheTicketOfferClosesAndThenAddsOneTicket) {
    rvTicketsOn = true;
    offers.ShowRVTicketOffer();
    ASSERT_TRUE(ui->screenRVTicketOffer->isVisible);
    offers.RVTicketOffer_OnClaim();
    EXPECT_TRUE(rewarded.waitingForOfferRVTicket) << "a video, never a ticket";
    offers.OnRewardedSuccess_OfferRVTicket();
    EXPECT_FALSE(ui->screenRVTicketOffer->isVisible);
    EXPECT_EQ(economy().GetRVTickets(), 1);
    EXPECT_TRUE(crossPromo.canShowCrossPromo) << "its close allows the cross promotion";
}

TEST_F(MenuOffersTest, ATriedWorldIsKeptAndItsWindowClosesWithoutAllowingTheCrossPromotion) {
    offers.ShowEnvironmentTry(6);
    ASSERT_TRUE(ui->screenEnvironmentTry->isVisible);
    offers.EnvironmentTry_OnTry();
    EXPECT_EQ(offers.tryEnvironmentID, 6) << "the window's world";
    EXPECT_TRUE(rewarded.waitingForEnvironmentTry);
    offers.OnRewardedSuccess_EnvironmentTry();
    EXPECT_EQ(shared.tryEnvironmentID, 6);
    EXPECT_FALSE(ui->screenEnvironmentTry->isVisible);
    // The success path hides the window but leaves the flag alone; only the exit handler called
    // next sets it.
    EXPECT_FALSE(crossPromo.canShowCrossPromo);
    offers.EnvironmentTry_OnExit();
    EXPECT_TRUE(crossPromo.canShowCrossPromo);
}

TEST_F(MenuOffersTest, TheGarageHelpShowsAfterARunOncePerThreshold) {
    // Coins make a ball affordable, and level 21 is above both thresholds, so only the seen keys
    // decide which page set is due.
    economy().AddCoins(1000000);
    economy().userInventory->SetLastUnlockedLevel(21);
    offers.TryGarageHelp(false);
    EXPECT_FALSE(shared.showingGarageHelp) << "only after a run";
    for (const bool expected : {true, true, false}) { // the page set of 10, of 20, then none
        // Without this, the window left open by the second pass would still be visible in the
        // third, where nothing may show.
        ui->screenGarageHelp->Hide(true);
        offers.TryGarageHelp(true);
        EXPECT_EQ(shared.showingGarageHelp, expected);
        EXPECT_EQ(ui->screenGarageHelp->isVisible, expected);
    }
    EXPECT_TRUE(SharedData::GetHasSeenGarageHelp10());
    EXPECT_TRUE(SharedData::GetHasSeenGarageHelp20());
}

} // namespace
} // namespace menutest
