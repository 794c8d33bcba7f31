// The finish flows of the single-level side modes over the real game: the career's reward flow with their own
// window, no gift progress, a doubled claim whatever the window's bar shows, and their own commit (the challenge
// and super bonus counters; the wheel's pending spin), never a career level unlock. The race level, banana hunt and
// portal run pay from their own result through their own window with its count, open no chests whatever keys are
// held, and only the race level raises its counter. Each finish draws at random only for what it offers.

#include "tests/flow/career/CareerGame.h"

#include "core/CollectableTypes.h"
#include "core/MissionTypes.h"
#include "flow/finish/MediatorGameFinish.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/career/ScreenFinish.h"
#include "ui/screens/career/ScreenFinishModes.h"
#include "ui/screens/career/ScreenGifts.h"
#include "ui/screens/career/ScreenGiftProgress.h"

#include <functional>
#include <map>
#include <memory>

namespace Vexa {
namespace {

class SideModeFinishTest : public careertest::CareerGame {
protected:
    /// The game's finish screens, as the modes hand them over.
    std::shared_ptr<FinishScreens> Screens() { return FinishScreens::ForUI(Shared()); }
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
    auto finish = MediatorGameFinishCL::Create(Shared(), Screens(), 7, 0, [&] { continued = true; });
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
    auto finish = MediatorGameFinishSBL::Create(Shared(), Screens(), 5, 0, [&] { continued = true; });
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
        auto finish = MediatorGameFinishSL::Create(Shared(), Screens(), 3, 0, [&] { continued = true; });
        ASSERT_TRUE(Leave(Root().screenFinishNormal, false, continued));
        EXPECT_EQ(Eco().GetLastUnlockedLevel(), unlocked) << "a wheel level unlocks nothing";
        if (pendingBefore) {
            EXPECT_EQ(Eco().WOFIsSpinAvailable(), fromWheel) << "the spin completes only for a wheel run";
        }
        Eco().FinishSession();
    }
}

TEST_F(SideModeFinishTest, ResultModesPayTheirTableThroughTheirWindow) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<MediatorGameFinish>(std::function<void()>)> create;
        std::function<ScreenFinish*()> window;
        std::function<engine::Text*()> countLabel;
        const char* countText;
        bool claim;
        int coins;     // what the player takes home
        int raceLevel; // the race counter's rise
    };
    SharedData& s = Shared();
    const Case cases[] = {
        {"race place 1 claimed", [&](auto next) { return MediatorGameFinishRL::Create(s, Screens(), 1, next); },
         [&] { return Root().screenFinishRaceLevel; }, [&] { return Root().screenFinishRaceLevel->raceLabel; }, "1",
         true, 800, 1},
        {"race place 9 no thanks", [&](auto next) { return MediatorGameFinishRL::Create(s, Screens(), 9, next); },
         [&] { return Root().screenFinishRaceLevel; }, [&] { return Root().screenFinishRaceLevel->raceLabel; }, "9",
         false, 50, 1},
        {"13 bananas claimed", [&](auto next) { return MediatorGameFinishBanana::Create(s, Screens(), 13, next); },
         [&] { return Root().screenFinishBananaLevel; }, [&] { return Root().screenFinishBananaLevel->bananaLabel; },
         "13", true, 260, 0},
        {"no banana", [&](auto next) { return MediatorGameFinishBanana::Create(s, Screens(), 0, next); },
         [&] { return Root().screenFinishBananaLevel; }, [&] { return Root().screenFinishBananaLevel->bananaLabel; },
         "0", false, 10, 0},
        {"3 portals", [&](auto next) { return MediatorGameFinishPortals::Create(s, Screens(), 3, 8, 0.0f, next); },
         [&] { return Root().screenFinishPortalRunLevel; },
         [&] { return Root().screenFinishPortalRunLevel->portalsLabel; }, "3", false, 300, 0},
        {"complete portal run claimed",
         [&](auto next) { return MediatorGameFinishPortals::Create(s, Screens(), 9, 8, 2.2f, next); },
         [&] { return Root().screenFinishPortalRunLevel; },
         [&] { return Root().screenFinishPortalRunLevel->portalsLabel; }, "9", true, 2000, 0},
    };
    Eco().AddKey();
    Eco().AddKey();
    Eco().AddKey(); // three keys: a career finish would open the chests
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int coins = Eco().GetCoins();
        const int race = Eco().GetLastRaceLevel();
        const int banana = Eco().GetLastBananaLevel();
        const int portals = Eco().GetLastPortalRunLevel();
        const int keys = Eco().GetKeys();
        StartSideRun();
        bool continued = false;
        auto finish = c.create([&] { continued = true; });
        ASSERT_TRUE(Leave(c.window(), c.claim, continued));
        EXPECT_FALSE(Root().screenGifts->isVisible);
        EXPECT_EQ(c.countLabel()->GetText(), c.countText);
        EXPECT_EQ(Eco().GetCoins(), coins + c.coins);
        EXPECT_EQ(Eco().GetKeys(), keys) << "keys are not touched";
        EXPECT_EQ(Eco().GetLastRaceLevel(), race + c.raceLevel);
        EXPECT_EQ(Eco().GetLastBananaLevel(), banana) << "raised by the mode at its start, not here";
        EXPECT_EQ(Eco().GetLastPortalRunLevel(), portals);
        EXPECT_EQ(Eco().GetLives(), 5) << "the claim refills the lives; nothing else takes them";
        Eco().FinishSession();
    }
}

TEST_F(SideModeFinishTest, OnlyFinishesWithChestsDrawTheirBestPrizeAndOnlyTheCareerDrawsItsGift) {
    // A new player lacks every reward ball, so each pick of one is a draw; a seeded run sees every draw made.
    constexpr int SEED = 37;
    const auto drawsOf = [&](FinishKind kind) {
        auto finish = std::make_shared<MediatorGameFinish>();
        finish->kind = kind;
        finish->shared = &Shared();
        engine::Random::InitState(SEED);
        finish->ComputeRewards();
        return std::make_pair(engine::Random::GetState(), finish->rewards);
    };
    engine::Random::InitState(SEED);
    const engine::Random::State untouched = engine::Random::GetState();
    for (const FinishKind kind : {FinishKind::RaceLevel, FinishKind::Banana, FinishKind::PortalRun}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(drawsOf(kind).first, untouched) << "a finish without chests or gift draws nothing";
    }
    const auto [careerState, career] = drawsOf(FinishKind::Career);
    ASSERT_NE(career.giftRewardSphere, VexaSphereModels::none);
    for (const FinishKind kind : {FinishKind::Challenge, FinishKind::SuperBonus, FinishKind::SingleLevel}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto [state, rewards] = drawsOf(kind);
        EXPECT_NE(state, untouched) << "the chests' best prize is drawn";
        EXPECT_EQ(rewards.chestsBestRewardSphere, career.chestsBestRewardSphere);
        EXPECT_EQ(rewards.chestsBestRewardCoins, career.chestsBestRewardCoins);
        EXPECT_EQ(rewards.giftRewardSphere, VexaSphereModels::none) << "no gift, so no gift ball";
        // The career draws the same, then its gift ball on top.
        engine::Random::SetState(state);
        EXPECT_EQ(Shared().GetNextRewardSphere(rewards.chestsBestRewardSphere), career.giftRewardSphere);
        EXPECT_EQ(engine::Random::GetState(), careerState);
    }
}

TEST_F(SideModeFinishTest, ResultWindowsShowTheirCountRows) {
    ScreenFinishRace& race = *Root().screenFinishRaceLevel;
    struct PlaceCase {
        int place;
        const char* sufix;
    };
    for (const PlaceCase& c : {PlaceCase{1, "st"}, PlaceCase{2, "nd"}, PlaceCase{3, "rd"}, PlaceCase{4, "th"},
                               PlaceCase{11, "th"}, PlaceCase{12, "th"}, PlaceCase{13, "th"}, PlaceCase{21, "th"},
                               PlaceCase{22, "th"}, PlaceCase{0, "th"}, PlaceCase{-1, "th"}}) {
        EXPECT_EQ(ScreenFinishRace::GetSufix(c.place), c.sufix) << c.place;
        race.SetDetails(-1, 100, 2, c.place);
        EXPECT_EQ(race.raceSufixLabel->GetText(), c.sufix) << c.place;
        EXPECT_EQ(race.raceCrown->GetGameObject()->ActiveSelf(), c.place == 1) << c.place;
    }
    ScreenFinishPortals& portals = *Root().screenFinishPortalRunLevel;
    struct PortalCase {
        int portals;
        bool perPortal, chest;
    };
    for (const PortalCase& c : {PortalCase{8, true, false}, PortalCase{9, false, true}, PortalCase{10, false, false},
                                PortalCase{0, true, false}}) {
        portals.SetDetails(-1, 100, 2, c.portals);
        EXPECT_EQ(portals.rewardPortals->GetGameObject()->ActiveSelf(), c.perPortal) << c.portals;
        EXPECT_EQ(portals.rewardChest->GetGameObject()->ActiveSelf(), c.chest) << c.portals;
    }
    EXPECT_EQ(Root().screenFinishBananaLevel->rewardMultiplier, nullptr) << "these windows always double: no bar";
}

} // namespace
} // namespace Vexa
