// The timed chest: the launch's timer in the shared context and the chest window's collect, claim-double and
// close paths.

#include "core/Economy.h"
#include "engine/core/Time.h"
#include "flow/MediatorTimedChest.h"
#include "services/AdController.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/HudButtons.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenHome.h"
#include "ui/screens/menu/ScreenTimedChest.h"

namespace menutest {
namespace {

using namespace Vexa;

class TimedChestTest : public MenuFixture {
protected:
    // Starts the chest timer now, as the menu does when it first shows the chest button.
    void StartTimer() {
        shared.chestPresentedWithTimer = true;
        shared.chestTimerStart = engine::Time::TimeSinceStart();
    }
    MediatorTimedChest* Open() {
        return MediatorTimedChest::Create(
            shared, [this] { ++continued; }, 0.0f);
    }
    int continued = 0;
};

TEST_F(TimedChestTest, WindowCountsDownThenOffersTheReward) {
    StartTimer();
    Run(20.0f);
    EXPECT_NEAR(shared.GetChestRemainingTime(), 100.0f, 0.2f);
    MediatorTimedChest* chest = Open();
    ScreenTimedChest* screen = ui->screenTimedChest;
    EXPECT_TRUE(screen->showingTimer);
    EXPECT_GE(chest->coinsAmount, 100);
    EXPECT_EQ(chest->coinsAmount % 10, 0);
    Run(101.0f);
    EXPECT_FALSE(screen->showingTimer) << "the reward shows once the time is up";
    EXPECT_LE(shared.GetChestRemainingTime(), 0.0f);
}

TEST_F(TimedChestTest, CollectAddsTheCoinsOnceAndClosesASecondLater) {
    StartTimer();
    Run(121.0f);
    const int before = economy().GetCoins();
    MediatorTimedChest* chest = Open();
    const int amount = chest->coinsAmount;
    ui->screenTimedChest->OnCollect();
    ui->screenTimedChest->OnCollect(); // a second tap changes nothing
    EXPECT_EQ(economy().GetCoins(), before + amount);
    EXPECT_FALSE(shared.IsChestAvailable());
    EXPECT_EQ(continued, 0);
    Run(1.1f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(shared.mediatorManager->FindMediator<MediatorTimedChest>(), nullptr);
    EXPECT_FALSE(ui->screenTimedChest->isVisible);
}

TEST_F(TimedChestTest, ClaimPaysDoubleForATicketOrTheAdAndIgnoresOtherPlacements) {
    StartTimer();
    Run(121.0f);
    GiveRVTickets(1);
    const int before = economy().GetCoins();
    MediatorTimedChest* chest = Open();
    const int amount = chest->coinsAmount;
    ui->screenTimedChest->OnClaim();
    Run(2.0f);
    EXPECT_EQ(economy().GetCoins(), before + 2 * amount);
    EXPECT_EQ(continued, 1);

    // With no ticket left the ad pays; a success for another placement grants nothing.
    shared.chestCollected = false;
    chest = Open();
    const int amount2 = chest->coinsAmount;
    ui->screenTimedChest->OnClaim();
    ASSERT_TRUE(chest->waitingForClaim);
    Dromel::AdViewInfo other;
    other.result = Dromel::AdResult::RewardedFinished_GiveReward;
    chest->currentAdPlacement = Dromel::AdPlacement::Spin_Again;
    Dromel::AdController::Instance()->RewardedResultEvent.Invoke(other);
    EXPECT_EQ(economy().GetCoins(), before + 2 * amount);
    chest->currentAdPlacement = Dromel::AdPlacement::Treasure_Timer;
    Run(4.0f); // the stand-in's video ends and grants
    EXPECT_EQ(economy().GetCoins(), before + 2 * amount + 2 * amount2);
}

TEST_F(TimedChestTest, ClosingLeavesTheChestAvailable) {
    StartTimer();
    Open();
    ui->screenTimedChest->OnContinue();
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(shared.IsChestAvailable());
    EXPECT_EQ(shared.mediatorManager->FindMediator<MediatorTimedChest>(), nullptr);
}

} // namespace
} // namespace menutest
