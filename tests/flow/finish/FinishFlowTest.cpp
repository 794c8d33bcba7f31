// The finish flow on fake screens, without a UI: the run's closing wait, the reward taken as it stands, the
// rewarded claim by a video or an RV ticket with the lives refill, the chests with their best prize and keys
// refills, the gift's boost and opening, and the commit that follows. The economy, the ad wrapper with the SDK's
// stand-in video and the analytics are the game's own; only the screens are fake.

#include "tests/flow/finish/FakeFinishScreens.h"

#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/MediatorManager.h"
#include "core/SharedData.h"
#include "engine/net/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "flow/finish/MediatorGameFinish.h"
#include "level/LevelManager.h"
#include "sdk/AdMediation.h"
#include "sdk/Dispatcher.h"
#include "sdk/ProductAnalytics.h"
#include "sdk/SdkSettings.h"
#include "services/AdController.h"
#include "services/GameAnalyticsController.h"
#include "services/SessionManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace finishtest {
namespace {

using namespace Vexa;

// Sets up the game's own services in a temporary folder with an SDK video of one second, and
// undoes every global override afterwards, so that the tests do not depend on their order.
class FinishFlowTest : public ::testing::Test {
protected:
    /// The career level the finished run played.
    static constexpr int LEVEL = 7;

    void SetUp() override {
        // Comes first, so that whatever is stored later in the setup lands in the temporary
        // folder.
        engine::Paths::SetPersistentDataPath(dataFolder.Path().string());
        engine::Preferences::UseInMemoryStore();
        engine::Network::SetReachabilityOverride(engine::Reachability::LocalNetwork);
        // The dispatcher and the ad mediation are global; what an earlier test left in them must
        // be gone before this one's settings apply.
        sdk::Dispatcher::Clear();
        sdk::AdMediation::Reset();
        sdk::SdkSettings settings;
        settings.adMediation.loadDelaySeconds = 0.1f;
        settings.adMediation.videoSeconds = 1.0f;
        settings.analytics.eventsFile = "finish-flow-" + std::to_string(getpid()) + ".jsonl"; // this run's alone
        // Has to precede AdMediation::Init below, so that the short load and video times are in
        // place when the ads start.
        sdk::SdkSettings::Set(settings);
        world.AddSystem(&sdkSystem);
        // Turns RV tickets on for all tests here. A claim still goes by the video until a test
        // adds a ticket.
        Economy::SetRVTicketsSwitch([] { return true; });
        shared.economy = std::make_shared<Economy>();
        shared.economy->Init();
        shared.mediatorManager = MediatorManager::Create();
        Dromel::SessionManager::Create();
        Dromel::AdController::Instance()->Init();
        sdk::AdMediation::Init("");
        // Gives the career its current level; the finish window's levelID is checked against it.
        world.CreateObject("Levels")->AddComponent<LevelManager>()->SetCurrentLevelID(LEVEL);
        ASSERT_NE(GameAnalyticsController::Instance(), nullptr);
        // Five frames, well over the 0.1 s load delay, so a claim finds a video ready.
        Run(0.5f); // the first video loads
    }
    void TearDown() override {
        // Must run before the settings are reloaded and the data path is cleared, since both make
        // up the file's name and place.
        engine::Files(engine::Paths::StatePath()).Delete(sdk::SdkSettings::Get().analytics.eventsFile);
        shared.mediatorManager.reset();
        world.DestroyScene();
        // The world was given a pointer to the fixture's own member, which is destroyed before the
        // world is, so it has to be taken out here.
        world.RemoveSystem(&sdkSystem);
        sdk::Dispatcher::Clear();
        sdk::AdMediation::Reset();
        sdk::ProductAnalytics::Reset();
        sdk::SdkSettings::Reload();
        Economy::SetRVTicketsSwitch(nullptr);
        engine::Network::SetReachabilityOverride(std::nullopt);
        engine::Paths::SetPersistentDataPath("");
    }

    /// Steps frames of 0.1 s of real time.
    void Run(float seconds) { world.Step(std::max(1, static_cast<int>(seconds / 0.1f + 0.5f)), 0.1f); }
    /// Steps until the condition holds, at most seconds; false when it never did.
    template <typename Condition> bool RunUntil(Condition condition, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame.
        for (float t = 0.0f; t <= seconds; t += 0.1f) {
            if (condition()) {
                return true;
            }
            world.Step(1, 0.1f);
        }
        // Looks once more, because the last step of the loop may be the one that fulfilled the
        // condition.
        return condition();
    }
    Economy& Eco() { return *shared.economy; }
    std::function<void()> Next() {
        // Counts instead of setting a flag, so that a second commit would show up as 2.
        return [this] { ++continued; };
    }
    /// Steps through the run's closing to the first screen.
    void CloseTheRun() {
        // Stops at whichever screen comes first; 3 s leaves room over the 1.8 s wait. A test whose
        // screens are all missing cannot use this and waits for the commit instead.
        ASSERT_TRUE(RunUntil([&] { return screens->windowShown || screens->chestsShown; }, 3.0f));
    }
    /// Times a design event was logged in this test.
    int Logged(const std::string& event) const {
        // No file yet reads as no text, and the count is then 0.
        const std::optional<std::string> text =
            engine::Files(engine::Paths::StatePath()).ReadText(sdk::SdkSettings::Get().analytics.eventsFile);
        int count = 0;
        // Counts plain substrings, so a name also matches longer events that begin with it:
        // "ChestsScreen:Action:NoThanks" finds "ChestsScreen:Action:NoThanks1" as well.
        for (size_t at = 0; text && (at = text->find(event, at)) != std::string::npos; ++at) {
            ++count;
        }
        return count;
    }
    // The flow can be found in the manager while it runs and is gone from it after the commit.
    bool Registered() { return shared.mediatorManager->FindMediator<MediatorGameFinish>() != nullptr; }

    vexatest::TempDir dataFolder;
    vexatest::HeadlessWorld world;
    sdk::SdkSystem sdkSystem;
    SharedData shared;
    // Tests with several cases replace this with a new object for each, as shown flags and flight
    // counts would otherwise carry over.
    std::shared_ptr<FakeFinishScreens> screens = std::make_shared<FakeFinishScreens>();
    int continued = 0;
};

TEST_F(FinishFlowTest, NoThanksTakesTheRewardAsItStandsThroughTheGiftToTheCommit) {
    Eco().AddKey(); // one stored and one taken: no chests, and the commit keeps one more key
    // One of five lives is missing, so the window offers a refill of 1, and the 4 at the end
    // proves that declining it gave nothing.
    Eco().ConsumeLife();
    const int coins = Eco().GetCoins();
    const int unlocked = Eco().GetLastUnlockedLevel();
    auto finish = MediatorGameFinish::Create(shared, screens, 12, 1, Next());
    // Guards front(), which must not be called on an empty vector.
    ASSERT_FALSE(screens->calls.empty());
    EXPECT_EQ(screens->calls.front(), "ShowBlocker") << "taps are swallowed from the first moment";
    Run(1.7f);
    EXPECT_FALSE(screens->windowShown) << "the window waits 1.8 s after the run's pause";
    CloseTheRun();
    EXPECT_FALSE(screens->chestsShown);
    EXPECT_EQ(screens->window.kind, FinishKind::Career);
    EXPECT_EQ(screens->window.levelID, LEVEL);
    EXPECT_FALSE(screens->window.isBonusLevel);
    // Ten for each of the run's 12 coins.
    EXPECT_EQ(screens->window.rewardCoins, 120);
    EXPECT_EQ(screens->window.rewardMultiplier, 2);
    EXPECT_EQ(screens->window.refillLives, 1);
    // One stored key and one from the run: the sum is shown before the commit stores it.
    EXPECT_EQ(screens->keysShown, 2);
    EXPECT_FALSE(screens->blocker);
    EXPECT_TRUE(screens->levelCoinsHidden);

    screens->windowActions.onContinue();
    screens->windowActions.onContinue(); // a second press while the coins fly adds nothing
    EXPECT_TRUE(screens->blocker);
    EXPECT_TRUE(screens->multiplierHidden);
    Run(0.4f);
    EXPECT_EQ(screens->smallCoinFlights, 1);
    // The counter runs ahead of the economy. It shows the reward now, while GetCoins still gives
    // the old sum on the gift screen, so a test has to take its starting value before the flow
    // begins.
    EXPECT_EQ(screens->coinCounter, coins + 120);
    ASSERT_TRUE(RunUntil([&] { return screens->giftShown; }, 1.0f));
    EXPECT_FALSE(screens->windowShown);
    EXPECT_FALSE(screens->blocker);
    EXPECT_EQ(screens->giftPrev, 0);
    EXPECT_EQ(screens->giftCurr, FinishRewards::LEVEL_GIFT_PERCENT);
    EXPECT_EQ(screens->giftClaim, FinishRewards::GIFT_BOOST_PERCENT);
    EXPECT_TRUE(screens->giftButtons);
    EXPECT_EQ(continued, 0) << "nothing is committed while a screen is up";
    EXPECT_EQ(Eco().GetCoins(), coins);

    screens->giftActions.onContinue();
    // Arrives after the commit and must not pay or continue a second time.
    screens->giftActions.onContinue();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(Eco().GetCoins(), coins + 120);
    EXPECT_EQ(screens->coinCounter, Eco().GetCoins());
    EXPECT_EQ(Eco().GetLastUnlockedLevel(), unlocked + 1);
    EXPECT_EQ(Eco().GetKeys(), 2);
    EXPECT_EQ(Eco().GetGiftProgressPercent(), FinishRewards::LEVEL_GIFT_PERCENT);
    EXPECT_EQ(Eco().GetLives(), 4) << "no thanks refills no lives";
}

// Pays the same 50 coins in three ways. Every case spends two lives and gets them back from the
// claim, so the next one starts from five again.
TEST_F(FinishFlowTest, TheClaimMultipliesByTheVideoOrATicketAndRefillsTheLivesOnce) {
    struct Case {
        const char* what;
        FinishKind kind;
        // What the window's bar points at. Without a bar the multiplier is 2, and a challenge
        // keeps 2 even with the bar at 4.
        std::optional<int> bar;
        bool ticket;
        int multiplier;
    };
    const Case cases[] = {
        {"career by the video, the bar at x3", FinishKind::Career, 3, false, 3},
        {"career by a ticket, a window without a bar", FinishKind::Career, std::nullopt, true, 2},
        {"a challenge never reads the bar", FinishKind::Challenge, 4, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screens = std::make_shared<FakeFinishScreens>();
        screens->windowMultiplier = c.bar;
        continued = 0;
        Eco().ConsumeLife();
        Eco().ConsumeLife();
        if (c.ticket) {
            // Added before the claim, since holding a ticket is what makes the claim skip the
            // video.
            Eco().AddRVTickets(1);
        }
        // Taken anew for each case, because the coins of earlier cases stay in the economy.
        const int coins = Eco().GetCoins();
        const int challenge = Eco().GetLastChallengeLevel();
        auto finish = c.kind == FinishKind::Career ? MediatorGameFinish::Create(shared, screens, 5, 0, Next())
                                                   : MediatorGameFinishCL::Create(shared, screens, 5, 0, Next());
        CloseTheRun();
        EXPECT_EQ(screens->window.kind, c.kind);
        screens->windowActions.onClaim();
        if (c.ticket) {
            // Can be checked straight after the press, as the fake screens complete the ticket
            // inside the call.
            EXPECT_EQ(screens->ticketsSpent, 1);
            EXPECT_EQ(Eco().GetRVTickets(), 0);
            EXPECT_FALSE(finish->waitingForEarningsMultiplier) << "a ticket pays without a video";
        } else {
            ASSERT_TRUE(finish->waitingForEarningsMultiplier);
            EXPECT_TRUE(screens->windowButtons) << "nothing is granted before the video ends";
            // Hidden buttons are the sign that the reward was granted; the video lasts 1 s, so 3 s
            // is ample.
            ASSERT_TRUE(RunUntil([&] { return !screens->windowButtons; }, 3.0f)) << "the video never paid";
            EXPECT_FALSE(finish->waitingForEarningsMultiplier);
        }
        // Five coins are worth 50, so the bar at x3 gives 150 and the other two cases give 100.
        const int reward = 50 * c.multiplier;
        EXPECT_EQ(finish->commit.earnedCoinsRewarded, reward);
        // Stays 2 whatever the multiplier: the lives are refilled, not multiplied.
        EXPECT_EQ(finish->commit.earnedLives, 2);
        EXPECT_TRUE(screens->blocker);
        ASSERT_TRUE(RunUntil([&] { return screens->bigCoinFlights == 1; }, 2.0f));
        EXPECT_EQ(screens->rewardIncrease, reward);
        EXPECT_EQ(screens->coinCounter, coins + reward);
        // A career finish still has the gift screen to leave before it commits; the challenge gets
        // there by itself.
        if (c.kind == FinishKind::Career) {
            ASSERT_TRUE(RunUntil([&] { return screens->giftShown; }, 2.0f));
            screens->giftActions.onContinue();
        } else {
            ASSERT_TRUE(RunUntil([&] { return continued == 1; }, 2.0f)) << "a side mode commits after the window";
            EXPECT_EQ(screens->Count("ShowGiftProgress"), 0);
            EXPECT_EQ(Eco().GetLastChallengeLevel(), challenge + 1);
        }
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(Eco().GetCoins(), coins + reward);
        EXPECT_EQ(Eco().GetLives(), 5);
    }
}

// Sends a granted result by hand while the flow expects another placement, then lets the real
// video finish to show that the rejected result did no harm.
TEST_F(FinishFlowTest, AVideoPaysOnlyTheRewardItWasAskedFor) {
    auto finish = MediatorGameFinish::Create(shared, screens, 5, 0, Next());
    CloseTheRun();
    screens->windowActions.onClaim();
    ASSERT_TRUE(finish->waitingForEarningsMultiplier);
    finish->currentAdPlacement = Dromel::AdPlacement::Get_Keys_RV; // a result answering another request
    Dromel::AdViewInfo granted;
    granted.result = Dromel::AdResult::RewardedFinished_GiveReward;
    // Goes through the controller's own event, the way a real result reaches the flow, while the
    // claim's video is still under way.
    Dromel::AdController::Instance()->RewardedResultEvent.Invoke(granted);
    EXPECT_TRUE(screens->windowButtons);
    EXPECT_EQ(finish->commit.earnedCoins, 0);
    // Puts the claim's placement back before the video ends, so that its own result is accepted.
    finish->currentAdPlacement = Dromel::AdPlacement::Level_Complete;
    ASSERT_TRUE(RunUntil([&] { return !screens->windowButtons; }, 3.0f));
    // 50 coins at the default multiplier of 2, paid once although two results came in.
    EXPECT_EQ(finish->commit.earnedCoinsRewarded, 100);
}

// Walks through the whole chests screen: nine openings on three sets of keys, one refill by video
// and one by ticket, then the window, the gift and the commit with everything earned.
TEST_F(FinishFlowTest, ThreeKeysOpenTheChestsWithTheBestPrizeAtItsOpeningAndRefills) {
    Eco().AddKey();
    Eco().AddKey();
    Eco().ConsumeLife();
    const int coins = Eco().GetCoins();
    auto finish = MediatorGameFinish::Create(shared, screens, 4, 2, Next()); // 2 + 2 keys count 3
    CloseTheRun();
    ASSERT_TRUE(screens->chestsShown);
    EXPECT_FALSE(screens->windowShown);
    EXPECT_EQ(screens->chestsKeys, 3);
    EXPECT_EQ(screens->chestsRefillLives, 1);
    EXPECT_FALSE(screens->chestsButtons);
    EXPECT_FALSE(screens->blocker);
    // The prize is drawn by the flow, so it is read from the offer here and followed through to
    // the player's balls at the end.
    const VexaSphereModels prize = finish->rewards.chestsBestRewardSphere;
    ASSERT_NE(prize, VexaSphereModels::none) << "a new player lacks every reward ball";
    EXPECT_EQ(screens->bestPrizeSphere, prize);
    EXPECT_EQ(Logged("ChestsScreen:Action:ShowScreen"), 1);

    // An early player finds the best prize in the third chest opened, wherever it stands on the screen.
    const int order[] = {4, 0, 8, 1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 3; ++i) {
        screens->chestsActions.onGift(order[i]);
    }
    // Stops the test before the indexing below if an opening is missing.
    ASSERT_EQ(screens->openedChests.size(), 3u);
    // The third press was on place 8, so the prize follows the order of opening and not the place.
    EXPECT_EQ(screens->openedChests[2].index, 8);
    EXPECT_EQ(screens->openedChests[2].sphere, prize);
    EXPECT_EQ(finish->commit.earnedSphere, prize);
    EXPECT_EQ(screens->chestsKeys, 0);
    screens->chestsActions.onGift(order[3]); // no key left: nothing opens
    EXPECT_EQ(screens->openedChests.size(), 3u);
    // Together with the 0.2 s below this brackets the prize's 2 s step: nothing at 1.9 s, buttons
    // and collected mark by 2.1 s.
    Run(1.9f);
    EXPECT_FALSE(screens->chestsButtons) << "the buttons wait for the prize's opening";
    EXPECT_FALSE(screens->bestPrizeCollected);
    Run(0.2f);
    EXPECT_TRUE(screens->chestsButtons);
    EXPECT_TRUE(screens->bestPrizeCollected);

    // The first refill by the video, which also refills the lives; the second by the ticket.
    screens->chestsActions.onReward();
    ASSERT_TRUE(RunUntil([&] { return screens->chestsKeys == 3; }, 3.0f)) << "the video never paid";
    EXPECT_FALSE(screens->chestsButtons);
    // The lives come with the first refill alone; the next offer shows 0, and earnedLives stays at
    // 1 for the commit.
    EXPECT_EQ(screens->chestsRefillLives, 0);
    EXPECT_EQ(finish->commit.earnedLives, 1);
    for (int i = 3; i < 6; ++i) {
        screens->chestsActions.onGift(order[i]);
    }
    // Lets the last opening finish, so that the second refill is asked for when the buttons are
    // back.
    Run(2.1f);
    // Given only now; an earlier ticket would have paid for the first refill in place of the
    // video.
    Eco().AddRVTickets(1);
    screens->chestsActions.onReward();
    EXPECT_EQ(screens->ticketsSpent, 1);
    EXPECT_EQ(screens->chestsKeys, 3);
    EXPECT_EQ(Logged("ChestsScreen:Action:GetKeys1"), 1);
    EXPECT_EQ(Logged("ChestsScreen:Action:GetKeys2"), 1);
    for (int i = 6; i < 9; ++i) {
        screens->chestsActions.onGift(order[i]);
    }
    ASSERT_EQ(screens->openedChests.size(), 9u);
    // Compares two separate records: what the screen was told chest by chest, and what the flow
    // will pay.
    EXPECT_EQ(screens->ChestCoins(), finish->commit.earnedCoinsChest);
    for (const FakeFinishScreens::Chest& chest : screens->openedChests) {
        if (chest.sphere == VexaSphereModels::none) {
            const auto& table = chest.special ? EconomySettings::chestCoinsSpecial : EconomySettings::chestCoinsNormal;
            EXPECT_NE(std::find(table.begin(), table.end(), chest.coins), table.end()) << chest.coins;
        }
    }

    // All nine open: the finish window follows by itself, half a second after the last opening, with no keys.
    ASSERT_TRUE(RunUntil([&] { return screens->windowShown; }, 2.6f));
    EXPECT_FALSE(screens->chestsShown);
    EXPECT_EQ(screens->keysShown, 0);
    // Logged matches by substring, so 0 here rules out the numbered variants too.
    EXPECT_EQ(Logged("ChestsScreen:Action:NoThanks"), 0) << "the chests were not left by NO THANKS";
    screens->windowActions.onContinue();
    ASSERT_TRUE(RunUntil([&] { return screens->giftShown; }, 2.0f));
    screens->giftActions.onContinue();
    EXPECT_EQ(continued, 1);
    // 40 for the run's 4 coins plus what the chests showed. The best prize was a ball and adds no
    // coins.
    EXPECT_EQ(Eco().GetCoins(), coins + 40 + finish->commit.earnedCoinsChest);
    EXPECT_EQ(Eco().GetKeys(), 0) << "the chests used every key up";
    EXPECT_TRUE(Eco().HasSphere(prize));
    EXPECT_EQ(Eco().GetLives(), 5);
}

TEST_F(FinishFlowTest, LeavingTheChestsLogsWhichRefillItFollowed) {
    Eco().AddKey();
    Eco().AddKey();
    Eco().AddKey();
    // A run without coins or keys: the three stored keys are enough to bring up the chests.
    auto finish = MediatorGameFinish::Create(shared, screens, 0, 0, Next());
    CloseTheRun();
    ASSERT_TRUE(screens->chestsShown);
    screens->chestsActions.onContinue();
    EXPECT_FALSE(screens->chestsShown);
    EXPECT_TRUE(screens->windowShown);
    // No refill was bought before leaving, and the event then carries the number 1.
    EXPECT_EQ(Logged("ChestsScreen:Action:NoThanks1"), 1);
    EXPECT_EQ(screens->window.rewardCoins, 10) << "a run without a coin still pays 10";
}

// Takes the gift bar below and up to its end. From 20 it reaches 90, so the level and the boost
// add 70 together; from 40 that would be 110, and the bar stops at 100.
TEST_F(FinishFlowTest, TheGiftBoostContinuesBelowAFullBarAndAFullGiftOpens) {
    struct Case {
        int stored;
        int shown;      // after the boost
        bool continues; // by itself after 1.8 s
    };
    for (const Case& c : {Case{20, 90, true}, Case{40, 100, false}}) {
        SCOPED_TRACE(c.stored);
        screens = std::make_shared<FakeFinishScreens>();
        continued = 0;
        Eco().Debug_SetGiftProgressPercent(c.stored);
        // One ticket for the boost and one for opening the gift, so no video has to run and both
        // presses act at once.
        Eco().AddRVTickets(2);
        const int coins = Eco().GetCoins();
        const int opens = Eco().GetGiftOpenCount();
        auto finish = MediatorGameFinish::Create(shared, screens, 0, 0, Next());
        CloseTheRun();
        screens->windowActions.onContinue();
        ASSERT_TRUE(RunUntil([&] { return screens->giftShown; }, 2.0f));
        EXPECT_EQ(screens->giftCurr, c.stored + FinishRewards::LEVEL_GIFT_PERCENT);
        screens->giftActions.onClaimProgress(); // by a ticket
        // The bar is animated from its value before the boost, which is what the screen first
        // showed as current.
        EXPECT_EQ(screens->giftPrev, c.stored + FinishRewards::LEVEL_GIFT_PERCENT);
        EXPECT_EQ(screens->giftCurr, c.shown);
        EXPECT_FALSE(screens->giftButtons);
        // With the 0.2 s below this brackets the 1.8 s wait: no commit at 1.7 s, and by 1.9 s one
        // for the partly filled bar alone.
        Run(1.7f);
        EXPECT_EQ(continued, 0);
        Run(0.2f);
        EXPECT_EQ(continued, c.continues ? 1 : 0);
        if (c.continues) {
            EXPECT_EQ(Eco().GetGiftProgressPercent(), c.shown);
            continue;
        }
        screens->giftActions.onClaimGift(); // the second ticket
        EXPECT_TRUE(screens->giftOpened);
        const FinishRewards& offer = finish->rewards;
        // The gift is drawn as coins or a ball, so the test follows the offer and accepts either.
        if (offer.giftRewardIsCoins) {
            EXPECT_EQ(screens->giftCoins, offer.giftRewardCoins);
        } else {
            EXPECT_EQ(screens->giftSphere, offer.giftRewardSphere);
        }
        Run(2.4f);
        EXPECT_EQ(continued, 0) << "the lid opens for 2.5 s";
        Run(0.2f);
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(screens->giftShown);
        EXPECT_EQ(Eco().GetGiftProgressPercent(), 0) << "a full bar empties at the commit";
        EXPECT_EQ(Eco().GetGiftOpenCount(), opens + 1);
        // 10 is the least a run pays, here for 0 coins; the gift's coins come on top only if it
        // held coins.
        EXPECT_EQ(Eco().GetCoins(), coins + 10 + (offer.giftRewardIsCoins ? offer.giftRewardCoins : 0));
        if (!offer.giftRewardIsCoins) {
            EXPECT_TRUE(Eco().HasSphere(offer.giftRewardSphere));
        }
    }
}

// With every screen refused the flow must still reach the commit by itself, or the player would be
// stuck after the run.
TEST_F(FinishFlowTest, WithoutItsScreensAFinishCommitsTheRewardAsItStands) {
    screens->hasChests = false;
    screens->hasFinishWindow = false;
    screens->hasGiftProgress = false;
    Eco().AddKey();
    Eco().AddKey();
    Eco().AddKey();
    const int coins = Eco().GetCoins();
    auto finish = MediatorGameFinish::Create(shared, screens, 3, 0, Next());
    // Waits for the commit itself, as no screen will appear for CloseTheRun to stop at.
    ASSERT_TRUE(RunUntil([&] { return continued == 1; }, 3.0f));
    EXPECT_FALSE(Registered());
    // Three coins at ten each, without a multiplier since nobody could claim one.
    EXPECT_EQ(Eco().GetCoins(), coins + 30);
    EXPECT_EQ(Eco().GetKeys(), 0) << "three keys are used up even without the chests screen";
    EXPECT_EQ(Eco().GetGiftProgressPercent(), FinishRewards::LEVEL_GIFT_PERCENT);
}

TEST_F(FinishFlowTest, AFinishNeedsItsScreens) {
    // Missing screens fail at creation with a logic_error; a window the interface lacks is
    // reported by its Show call returning false instead.
    EXPECT_THROW(MediatorGameFinish::Create(shared, nullptr, 0, 0, Next()), std::logic_error);
}

} // namespace
} // namespace finishtest
