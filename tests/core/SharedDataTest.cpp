/*
 * Checks the rules that the shared game data applies to rewards, the next ball on offer,
 * opponents, difficulty, seasonal windows and the delayed activation report. The fixture gives it
 * a fresh economy over an in-memory store, and the owned balls drive the reward tests. Random
 * draws are repeated over many seeds, so the assertions state bounds and not single results. Time
 * scale, simulated date and game services are global, so the tests that change them also put them
 * back.
 */
#include "core/Economy.h"
#include "core/EconomySettings.h"
#include "core/Services.h"
#include "core/SharedData.h"
#include "core/UserInventory.h"
#include "core/utils/TimeUtils.h"
#include "core/UserPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace Vexa {
namespace {

using M = VexaSphereModels;

// Counts activations only; the other calls are ignored.
class CountingAnalytics : public IAnalytics {
public:
    void StartedGame(int) override {}
    void LogAppActivated(bool) override { ++appActivated; }
    void SetupRacesVersion(int, int) override {}
    int appActivated = 0;
};

class SharedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::UseInMemoryStore();
        auto economy = std::make_shared<Economy>();
        economy->Init();
        shared.SetEconomy(economy);
    }
    Economy& GetEconomy() { return *shared.economy; }

    vexatest::HeadlessWorld world;
    SharedData shared;
};

TEST_F(SharedDataTest, RewardAndChestCoinsStayInTheirBandsInStepsOfTen) {
    // Balls worth 1500 + 1800 + 2000 + 2600: bands well above the floor of 100 and below the caps.
    for (M model : {M::Melon, M::Tomato, M::Ameoba, M::Basketball}) {
        GetEconomy().AquireSphere(model, 0);
    }
    const float v = static_cast<float>(GetEconomy().GetAllInventorySpheresValue());
    // The bounds below are computed from this value, so the test stops here if the balls are worth
    // something else.
    ASSERT_EQ(v, 7900.0f);
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        shared.RecalculateRewardCoinsAmount();
        const int reward = shared.GetRewardCoinsAmount();
        EXPECT_EQ(reward % 10, 0) << reward;
        // For 7900 the reward lies between 1580 and 2370. The margin of 5 allows for rounding to
        // the nearest ten.
        EXPECT_GE(reward, 0.2f * v - 5.0f);
        EXPECT_LE(reward, std::min(0.3f * v + 5.0f, 30000.0f));
        const int chest = shared.GetChestCoinsAmount();
        EXPECT_EQ(chest % 10, 0) << chest;
        // The chest lies between 3160 and 4740 for the same value, with a wider margin of 10.
        EXPECT_GE(chest, 0.4f * v - 10.0f);
        EXPECT_LE(chest, std::min(0.6f * v + 10.0f, 99999.0f));
    }
    // The drawn reward is kept until it is drawn again.
    const int kept = shared.GetRewardCoinsAmount();
    // Reseeding would change the result if the getter drew again.
    engine::Random::InitState(999);
    EXPECT_EQ(shared.GetRewardCoinsAmount(), kept);

    // A collection worth a million hits the caps: a random 25000..29999 and 99999.
    GetEconomy().AquireSphere(M::Bling, 0);
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        shared.RecalculateRewardCoinsAmount();
        // At the cap the reward is a plain random number, so the step of ten is not checked here.
        EXPECT_GE(shared.rewardCoinsAmount, 25000);
        EXPECT_LT(shared.rewardCoinsAmount, 30000);
        EXPECT_EQ(shared.GetChestCoinsAmount(), 99999);
    }

    SharedData empty; // no economy: nothing owned is worth anything
    empty.RecalculateRewardCoinsAmount();
    // With no value to take a share of, both amounts fall back to the floor of 100.
    EXPECT_EQ(empty.rewardCoinsAmount, 100);
    EXPECT_EQ(empty.GetChestCoinsAmount(), 100);
}

TEST_F(SharedDataTest, NextRewardBallIsAnUnownedOfferedModelOtherThanTheExcepted) {
    const std::vector<M> offered = {M::Tolvin,    M::Melon,  M::Ball8,    M::Baseball,   M::Apple,
                                    M::Hamburger, M::Candy,  M::Lollipop, M::SoccerBall, M::Football,
                                    M::Money,     M::Dragon, M::Cake};
    std::set<M> seen;
    // Nothing is acquired inside the loop, so the same two models are eligible for every seed.
    // Forty draws make it very unlikely that one of them never appears.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        M next = shared.GetNextRewardSphere(M::none);
        EXPECT_FALSE(GetEconomy().HasSphere(next));
        EXPECT_NE(std::find(offered.begin(), offered.end(), next), offered.end()) << static_cast<int>(next);
        seen.insert(next);
    }
    EXPECT_EQ(seen.size(), 2u) << "one of the first two eligible models, each at random";

    // Leaves just Cake and Money unowned, so the results below no longer depend on the random
    // draw.
    for (M model : offered) {
        if (model != M::Cake && model != M::Money) {
            GetEconomy().AquireSphere(model, 0);
        }
    }
    EXPECT_EQ(shared.GetNextRewardSphere(M::Money), M::Cake) << "the excepted model is never offered";
    GetEconomy().AquireSphere(M::Cake, 0);
    EXPECT_EQ(shared.GetNextRewardSphere(M::none), M::Money);
    // Money is the last unowned model and also the excepted one, so nothing is left to offer and
    // the answer is none.
    EXPECT_EQ(shared.GetNextRewardSphere(M::Money), M::none);
}

TEST_F(SharedDataTest, AppActivatedFiresOnce15RealSecondsAfterTheLastCallEvenWhilePaused) {
    auto analytics = std::make_shared<CountingAnalytics>();
    shared.SetAnalyticsController(analytics);
    // With the game's time stopped, the report can arrive only if the delay counts real time.
    engine::Time::SetTimeScale(0.0f);
    shared.AppActivated();
    world.Step(600);       // 10 s
    shared.AppActivated(); // replaces the pending call
    world.Step(840);       // 14 s more: 24 s after the first, 14 s after the second
    EXPECT_EQ(analytics->appActivated, 0);
    // At 60 frames per second this adds 2 s, which makes 16 s since the second call and passes the
    // limit of 15.
    world.Step(120);
    EXPECT_EQ(analytics->appActivated, 1);
    // Another 20 s, longer than a whole delay, shows that the call does not repeat.
    world.Step(1200);
    EXPECT_EQ(analytics->appActivated, 1);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SharedDataTest, OpponentsAreEightDistinctBallsNotThePlayers) {
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        shared.UpdateOpponentsDetails();
        ASSERT_EQ(shared.opponentsNames.size(), 8u);
        ASSERT_EQ(shared.opponentsSpheres.size(), 8u);
        // The stand-in name source has exactly eight names: every one is drawn.
        EXPECT_EQ(std::set<std::string>(shared.opponentsNames.begin(), shared.opponentsNames.end()).size(), 8u);
        // A set drops duplicates, so a size of 8 means that all eight balls differ.
        std::set<M> distinct(shared.opponentsSpheres.begin(), shared.opponentsSpheres.end());
        EXPECT_EQ(distinct.size(), 8u);
        EXPECT_EQ(distinct.count(GetEconomy().GetSelectedSphere()), 0u);
        EXPECT_EQ(distinct.count(M::none), 0u);
    }
}

// A name source that cannot give eight names still fills the list: the redraws are bounded.
TEST_F(SharedDataTest, OpponentsGetANameEvenFromASourceOfOneName) {
    struct OneName : IGameSideServices {
        std::string GetRandomName() override {
            ++draws;
            return "Solo";
        }
        int draws = 0;
    };
    auto one = std::make_shared<OneName>();
    // The services are shared by the whole program, so the earlier source is kept and put back as
    // soon as the names are drawn.
    const std::shared_ptr<IGameSideServices> before = GameServices::Get().side;
    GameServices::Get().side = one;
    shared.UpdateOpponentsDetails();
    GameServices::Get().side = before;
    EXPECT_EQ(shared.opponentsNames, std::vector<std::string>(8, "Solo"));
    // Each of the eight names may take at most 100 draws. Without such a limit, a source that only
    // repeats one name would keep the redraw going forever.
    EXPECT_LE(one->draws, 8 * 100);
}

TEST(SharedDataRules, LevelDifficultyRisesWithFullLivesFromLevel30) {
    // Below level 30 the result is 0 whatever the lives. From 30 on, exactly 5 lives give 2 and
    // exactly 4 give 1; the row with 6 lives gives 0, so this is a match and not a threshold.
    const struct {
        int level, lives, difficulty;
    } cases[] = {
        {29, 5, 0}, {1, 5, 0}, {30, 5, 2}, {30, 4, 1}, {30, 3, 0}, {84, 5, 2}, {84, 4, 1}, {84, 0, 0}, {84, 6, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SharedData::CalculateLevelDifficulty(c.level, c.lives), c.difficulty)
            << "level " << c.level << " with " << c.lives << " balls";
    }
}

TEST(SharedDataRules, SeasonalWindowsFollowTheUtcDateAndTheDeveloperSwitches) {
    engine::Preferences::UseInMemoryStore();
    using DromelX::TimeUtils;
    // The rows sit on both sides of each edge. December's window opens on the 20th at midnight and
    // closes with the year; April's runs from the 18th to the end of the 25th.
    const struct {
        int month, day, hour;
        bool xmas, earth;
    } dates[] = {
        {12, 19, 23, false, false}, {12, 20, 0, true, false},  {12, 31, 23, true, false},
        {1, 1, 0, false, false},    {4, 17, 23, false, false}, {4, 18, 0, false, true},
        {4, 25, 23, false, true},   {4, 26, 0, false, false},  {7, 1, 12, false, false},
    };
    for (const auto& d : dates) {
        SCOPED_TRACE(std::to_string(d.day) + "/" + std::to_string(d.month) + " " + std::to_string(d.hour) + "h UTC");
        // The clock is set to half past the hour, so the row for 23h on the 19th means 23:30 and
        // is still outside.
        TimeUtils::SetSimulatedNow(TimeUtils::MakeUtc(2026, d.month, d.day, d.hour, 30));
        EXPECT_EQ(SharedData::IsXmassTime(), d.xmas);
        EXPECT_EQ(SharedData::IsEarthTime(), d.earth);
        EXPECT_EQ(SharedData::GetSpecialEnvironment(), d.xmas ? 667 : -1);
        EXPECT_EQ(SharedData::GetSpecialSphere(), d.xmas ? M::ChristmasGlobe : (d.earth ? M::Earth : M::none));
    }
    // Outside both windows the developer switches open them; December wins when both are on.
    TimeUtils::SetSimulatedNow(TimeUtils::MakeUtc(2026, 7, 1));
    UserPrefs::SetBool("debugIsEarth", true);
    EXPECT_EQ(SharedData::GetSpecialSphere(), M::Earth);
    EXPECT_EQ(SharedData::GetSpecialEnvironment(), -1);
    // The April switch is still on from above, so this is the case with both open.
    UserPrefs::SetBool("debugIsXmass", true);
    EXPECT_EQ(SharedData::GetSpecialSphere(), M::ChristmasGlobe);
    EXPECT_EQ(SharedData::GetSpecialEnvironment(), 667);
    // Drops the simulated date, and the new store below drops both switches, so later tests see
    // neither.
    TimeUtils::SetSimulatedNow(std::nullopt);
    engine::Preferences::UseInMemoryStore();
}

} // namespace
} // namespace Vexa
