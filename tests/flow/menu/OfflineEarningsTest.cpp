// Offline earnings: the coin curve over the time away, the consent that grants them, the comeback notifications
// scheduled on going to the background and cancelled on return, and the reward window's payments.

#include "core/Economy.h"
#include "core/UserPrefs.h"
#include "flow/menu/MediatorOEConsent.h"
#include "flow/menu/MediatorOEReward.h"
#include "flow/OfflineEarningsController.h"
#include "sdk/LocalNotifications.h"
#include "tests/flow/menu/MenuFixture.h"
#include "ui/UI.h"
#include "ui/screens/menu/ScreenOEConsent.h"
#include "ui/screens/menu/ScreenOEReward.h"

#include <chrono>

namespace menutest {
namespace {

using namespace Vexa;

// Checks offline earnings from the coin curve to the payment in the reward window. The cases that
// pay or schedule first go through the consent window, because without consent no reward is due
// and a pause schedules nothing. A reward case then sets the time away with LeaveFor, creates the
// reward mediator and presses the window's buttons, comparing coins with the balance taken
// beforehand. The notification checks read one shared record, and do so after the application's
// pause state has changed and the world has made a step.
std::vector<int> ScheduledIds() {
    std::vector<int> ids;
    for (const auto& n : sdk::LocalNotifications::Record().scheduled) {
        ids.push_back(n.id);
    }
    return ids;
}

class OfflineEarningsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Created anew for each test once the fixture itself is set up; the class keeps a plain
        // pointer and does not delete it.
        controller = OfflineEarningsController::Create();
    }
    // Accepts the consent window as the player would.
    void Consent() {
        MediatorOEConsent::Create(shared, nullptr);
        ASSERT_TRUE(ui->screenOEConsent->isVisible);
        ui->screenOEConsent->OnContinue();
        Run(0.1f);
    }
    OfflineEarningsController* controller = nullptr;
};

TEST(OfflineEarningsCurve, CoinsFollowTheEaseFromFiveMinutesToOneWeek) {
    struct Case {
        float seconds;
        int coins;
    };
    // Both ends of the curve are pinned. At 299 s nothing is paid, and at 300 s the amount jumps
    // straight to 27 instead of growing from zero. One week (604800 s) reaches 2000, and ten days
    // (864000 s) still give 2000.
    const Case cases[] = {{0.0f, 0},       {299.0f, 0},       {300.0f, 27},      {3600.0f, 48},    {28800.0f, 209},
                          {86400.0f, 549}, {259200.0f, 1355}, {604800.0f, 2000}, {864000.0f, 2000}};
    for (const Case& c : cases) {
        EXPECT_EQ(OfflineEarningsController::CoinsForSecondsAway(c.seconds), c.coins) << c.seconds << " s away";
    }
}

TEST_F(OfflineEarningsTest, WithoutConsentNothingIsDueAndNothingIsScheduled) {
    // Ten days would be worth the full 2000 coins on the curve, so the missing reward below can
    // only come from the missing consent.
    LeaveFor(10 * 86400.0f);
    int finished = 0;
    const auto reward = MediatorOEReward::Create(shared, [&finished] { ++finished; });
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->haveReward);
    EXPECT_EQ(finished, 1) << "the continuation runs before Create returns";
    EXPECT_FALSE(ui->screenOEReward->isVisible);
    world->GetApplication().SetPaused(true);
    world->Step();
    EXPECT_TRUE(ScheduledIds().empty());
}

TEST_F(OfflineEarningsTest, ConsentGrantsAndIsStoredThenNotificationsFollowThePauses) {
    Consent();
    EXPECT_TRUE(controller->DidRequestAuthorisation());
    EXPECT_TRUE(controller->HasAuthorisation());
    // The whole stored text is compared, so the order of the keys and the four-space indentation
    // count as well as the two flags.
    EXPECT_EQ(UserPrefs::GetString(OfflineEarningsController::STORAGE_KEY),
              "{\n    \"didRequestAuthorisation\": true,\n    \"hasAuthorisation\": true\n}");

    world->GetApplication().SetPaused(true);
    world->Step();
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{66601, 66602, 66603}));
    const auto nowSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(DromelX::TimeUtils::CurrentTime().time_since_epoch()).count();
    // Each notification comes 900 s before a full number of days: 86400 - 900 = 85500 for one day,
    // 259200 - 900 = 258300 for three and 604800 - 900 = 603900 for seven.
    const std::int64_t after[] = {85500, 258300, 603900};
    for (size_t i = 0; i < 3; ++i) {
        const auto& n = sdk::LocalNotifications::Record().scheduled[i];
        EXPECT_EQ(n.fireTimeUnixSeconds - nowSeconds, after[i]) << n.id;
        EXPECT_EQ(n.channelId, "Tolvin2");
    }
    world->GetApplication().SetPaused(false);
    world->Step();
    EXPECT_TRUE(ScheduledIds().empty());

    // A new launch reads the stored consent.
    OfflineEarningsController::instance = nullptr;
    OfflineEarningsController* next = OfflineEarningsController::Create();
    EXPECT_TRUE(next->HasAuthorisation());
}

TEST_F(OfflineEarningsTest, RewardPaysOnceAndSavesAtOnce) {
    Consent();
    const int before = economy().GetCoins();
    LeaveFor(299.0f);
    // This mediator has no reward and must not block the next one: the Create after the longer
    // absence has to succeed.
    EXPECT_FALSE(MediatorOEReward::Create(shared, nullptr)->haveReward) << "4 min 59 s give nothing";

    LeaveFor(300.0f);
    int finished = 0;
    const auto reward = MediatorOEReward::Create(shared, [&finished] { ++finished; });
    ASSERT_TRUE(reward->haveReward);
    EXPECT_EQ(reward->rewardCoins, 27);
    EXPECT_TRUE(ui->screenOEReward->isVisible);
    EXPECT_EQ(MediatorOEReward::Create(shared, nullptr), nullptr) << "no second window over the first";

    ui->screenOEReward->OnContinue();
    // The balance is compared with the one taken before either absence, so the 299 s absence must
    // have added nothing.
    EXPECT_EQ(economy().GetCoins(), before + 27);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ui->screenOEReward->isVisible);
    // Saved at once: a fresh economy over the same store has the coins.
    Economy reloaded;
    reloaded.Init();
    EXPECT_EQ(reloaded.GetCoins(), before + 27);
}

TEST_F(OfflineEarningsTest, ClaimDoublesWithAnRVTicketOrTheRewardedAd) {
    Consent();
    // One ticket covers just the first claim; the second claim in this test depends on the balance
    // being back at zero.
    GiveRVTickets(1);
    LeaveFor(300.0f);
    const int before = economy().GetCoins();
    MediatorOEReward::Create(shared, nullptr);
    ui->screenOEReward->OnClaim();
    Run(1.0f); // the ticket animation takes 0.85 s
    EXPECT_EQ(economy().GetCoins(), before + 54) << "twice the amount in total";
    EXPECT_EQ(economy().GetRVTickets(), 0);

    // Without a ticket the rewarded video pays double once it has been watched.
    LeaveFor(300.0f);
    const auto reward = MediatorOEReward::Create(shared, nullptr);
    ASSERT_TRUE(reward->haveReward);
    ui->screenOEReward->OnClaim();
    EXPECT_TRUE(reward->waitingForOfflineEarningsDoubler);
    Run(4.0f);
    // The total covers both claims: 2 x 27 = 54 for the ticket and another 54 for the video, 108
    // over the starting balance.
    EXPECT_EQ(economy().GetCoins(), before + 108);
    EXPECT_EQ(shared.mediatorManager->FindMediator<MediatorOEReward>(), nullptr);
}

} // namespace
} // namespace menutest
