// The shop and the rewarded coins button: an RV ticket pays for coins after its animation without a video, each
// grant draws a new amount, and the shop's ticket for a video adds one RV ticket.

#include "core/Economy.h"
#include "core/SharedData.h"
#include "flow/menu/MenuCrossPromo.h"
#include "flow/menu/MenuHome.h"
#include "flow/menu/MenuRewardedRequests.h"
#include "flow/menu/MenuShop.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/screens/menu/ScreenShop.h"

namespace menutest {
namespace {

using namespace Vexa;

// Calls the shop's handlers directly, in place of presses and ad results, and reads the effects
// back from the economy, the shared data and the helpers' flags. The shop is built on the same
// helper objects the tests look at; members are constructed in declaration order, so the shop has
// to stay last. The coins amount in the shared data changes with each grant, so a test reads it
// before the grant it wants to check.
class MenuShopTest : public MenuFixture {
protected:
    MenuCrossPromo crossPromo;
    MenuRewardedRequests rewarded;
    MenuHome home{shared};
    MenuShop shop{shared, crossPromo, rewarded, home};
};

TEST_F(MenuShopTest, TheCoinsButtonWithAnRVTicketPaysAfterTheTicketsAnimationAndAsksForNoVideo) {
    GiveRVTickets(1);
    const int coins = economy().GetCoins();
    const int amount = shared.GetRewardCoinsAmount();
    shop.OnButtonRewardedCoins();
    EXPECT_EQ(economy().GetRVTickets(), 0);
    EXPECT_FALSE(rewarded.waitingForRewardedCoins) << "no video";
    EXPECT_EQ(economy().GetCoins(), coins) << "not before the animation's end";
    // 0.6 s is still inside the 0.85 s animation; with the 0.4 s below the total is 1.0 s, past
    // its end.
    Run(0.6f);
    EXPECT_EQ(economy().GetCoins(), coins) << "the animation lasts 0.85 s";
    Run(0.4f);
    EXPECT_EQ(economy().GetCoins(), coins + amount);
}

TEST_F(MenuShopTest, EveryCoinsGrantDrawsTheNextAmountAndTheShopShowsIt) {
    shop.ScreenHome_OnShop();
    ASSERT_TRUE(ui->screenShop->isVisible);
    EXPECT_FALSE(crossPromo.canShowCrossPromo);
    const int coins = economy().GetCoins();
    const int first = shared.GetRewardCoinsAmount();
    shop.OnRewardedSuccess_ShopCoins();
    EXPECT_EQ(economy().GetCoins(), coins + first);
    // The first grant has already drawn this amount; the next one pays it although it goes through
    // the other handler.
    const int second = shared.GetRewardCoinsAmount();
    shop.OnRewardedSuccess_RewardedCoins();
    EXPECT_EQ(economy().GetCoins(), coins + first + second) << "the button pays the amount drawn by the shop";
    shop.Shop_OnExit();
    EXPECT_FALSE(ui->screenShop->isVisible);
    EXPECT_TRUE(crossPromo.canShowCrossPromo);
}

TEST_F(MenuShopTest, TheShopsTicketIsAVideoNeverATicketAndAddsOne) {
    GiveRVTickets(1);
    // With a ticket in hand, a handler that paid like the coins button would bring the count to 0.
    shop.Shop_OnRewardedAdTicket();
    EXPECT_TRUE(rewarded.waitingForShopRVTicket);
    EXPECT_EQ(economy().GetRVTickets(), 1) << "no ticket spent on a ticket";
    shop.OnRewardedSuccess_ShopTicket();
    EXPECT_EQ(economy().GetRVTickets(), 2);
    EXPECT_TRUE(UI::rewardedAdTicketAvailable);
}

} // namespace
} // namespace menutest
