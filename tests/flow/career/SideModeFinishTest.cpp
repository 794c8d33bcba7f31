// The finish flows of the single-level side modes over the real game: the career's reward flow with their own
// window, no gift progress, a doubled claim whatever the window's bar shows, and their own commit (the challenge
// and super bonus counters; the wheel's pending spin), never a career level unlock.

#include "tests/flow/career/CareerGame.h"

#include "core/CollectableTypes.h"
#include "core/MissionTypes.h"
#include "flow/MediatorGameFinish.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenGiftProgress.h"

#include <map>
#include <memory>

namespace Vexa {
namespace {

class SideModeFinishTest : public careertest::CareerGame {
protected:
    /// Opens a side mode's session (level -1) and its economy run, as the mode does at the first touch.
    void StartSideRun() {
        ASSERT_EQ(Eco().StartSession(-1, std::make_shared<GameObjective>(MissionTypes::NoMission)),
                  StartSessionStatus::SUCCESS);
        bool started = false;
        Eco().StartRun({{CollectableTypes::coin, 10}}, [&] { started = true; });
        ASSERT_TRUE(StepUntil([&] { return started; }, 2.0f));
    }
    /// Steps to the window and leaves it by claiming or by no thanks; true when the flow called its continuation.
    bool Leave(ScreenFinish* window, bool claim, const bool& continued) {
        EXPECT_TRUE(StepUntil([&] { return window->isVisible && window->buttonContinue->isVisible; }, 6.0f));
        Click(claim ? window->buttonClaim : window->buttonContinue);
        return StepUntil([&] { return continued; }, 6.0f);
    }
};

TEST_F(SideModeFinishTest, ChallengeClaimDoublesAndRaisesTheChallengeCounterNotTheCareer) {
    const int unlocked = Eco().GetLastUnlockedLevel();
    const int challenge = Eco().GetLastChallengeLevel();
    const int coins = Eco().GetCoins();
    const int gift = Eco().GetGiftProgressPercent();
    StartSideRun();
    bool continued = false;
    auto finish = MediatorGameFinishCL::Create(Shared(), 7, 0, [&] { continued = true; });
    ASSERT_TRUE(Leave(Root().screenFinishChallengeLevel, true, continued));
    EXPECT_EQ(finish->rewards.rewardCoins, 70);
    EXPECT_EQ(Eco().GetCoins(), coins + 140) << "always twice the reward, whatever the bar shows";
    EXPECT_EQ(Eco().GetLastChallengeLevel(), challenge + 1);
    EXPECT_EQ(Eco().GetLastUnlockedLevel(), unlocked);
    EXPECT_EQ(Eco().GetGiftProgressPercent(), gift);
    EXPECT_FALSE(Root().screenGiftProgress->isVisible);
}

TEST_F(SideModeFinishTest, SuperBonusWaitsLongerAndRaisesItsCounter) {
    const int superBonus = Eco().GetLastSuperBonusLevel();
    const int coins = Eco().GetCoins();
    StartSideRun();
    bool continued = false;
    auto finish = MediatorGameFinishSBL::Create(Shared(), 5, 0, [&] { continued = true; });
    // The window waits 2.3 s of real time after the run's pause; the career and the other modes wait 1.8 s.
    StepSeconds(2.0f);
    EXPECT_FALSE(Root().screenFinishSBL->isVisible);
    ASSERT_TRUE(Leave(Root().screenFinishSBL, false, continued));
    EXPECT_EQ(Eco().GetCoins(), coins + 50);
    EXPECT_EQ(Eco().GetLastSuperBonusLevel(), superBonus + 1);
}

TEST_F(SideModeFinishTest, WheelLevelCompletesThePendingSpinOnlyWhenStartedFromTheWheel) {
    const int unlocked = Eco().GetLastUnlockedLevel();
    for (const bool fromWheel : {false, true}) {
        SCOPED_TRACE(fromWheel ? "from the wheel" : "not from the wheel");
        ASSERT_TRUE(Eco().WOFAddSpin() || !Eco().WOFIsSpinAvailable());
        const bool pendingBefore = !Eco().WOFIsSpinAvailable();
        Shared().isWOFgame = fromWheel;
        StartSideRun();
        bool continued = false;
        auto finish = MediatorGameFinishSL::Create(Shared(), 3, 0, [&] { continued = true; });
        ASSERT_TRUE(Leave(Root().screenFinishNormal, false, continued));
        EXPECT_EQ(Eco().GetLastUnlockedLevel(), unlocked) << "a wheel level unlocks nothing";
        if (pendingBefore) {
            EXPECT_EQ(Eco().WOFIsSpinAvailable(), fromWheel) << "the spin completes only for a wheel run";
        }
        Eco().FinishSession();
    }
}

} // namespace
} // namespace Vexa
